#pragma once

#include "KXBackgroundJob.h"

#include <memory>
#include <vector>

// Jobs that are scheduled together; they run one after the other.
class KXBackgroundTask
{
public:
    void addJob(const KXBackgroundJob& job) { myJobs.emplace_back(job.clone()); }
    bool isEmpty() const { return myJobs.empty(); }
    const std::vector<std::shared_ptr<KXBackgroundJob>>& jobs() const { return myJobs; }

private:
    std::vector<std::shared_ptr<KXBackgroundJob>> myJobs;
};
