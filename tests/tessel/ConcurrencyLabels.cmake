# Runs in CTest after the discovered tests are defined. kx_add_test hands its
# LABELS to gtest_discover_tests after a list-valued ENVIRONMENT, where they
# get lost, so the concurrency tests are labelled here for the thread run.
if(tessel_concurrency_test_TESTS)
  set_tests_properties(${tessel_concurrency_test_TESTS} PROPERTIES LABELS concurrency)
endif()
