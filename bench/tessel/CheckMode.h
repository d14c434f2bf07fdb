#pragma once

#include <string>
#include <vector>

// The short check of ./test.sh: a few ratios, each measured in the same run
// as what it is compared with, and their goals. The check fails only when a
// ratio exceeds three times its goal, so that noise passes and a regression
// of that size does not.
struct CheckFigure {
    std::string name;
    double ratio;
    double goal;
};

std::vector<CheckFigure> selectionCheckFigures();

// Prints every figure; 0 when all are within three times their goals.
int reportCheck(const std::vector<CheckFigure>& figures);
