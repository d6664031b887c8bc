// The robustness tests take two arguments of their own before Qt Test's: the number of
// actions and, optionally, the seed that makes a failing run reproducible.
#pragma once

#include <cctype>
#include <cstdlib>

// Reads the leading numeric arguments into actions and seed, and returns the index of the
// argument that Qt Test is to see as the program's name: argv + that index, argc - that index.
inline int TakeActionArguments(int argc, char** argv, long long& actions, unsigned long long& seed) {
    int rest = 1;
    if (argc > 1 && std::isdigit(static_cast<unsigned char>(argv[1][0]))) {
        actions = std::atoll(argv[1]);
        ++rest;
        if (argc > 2 && std::isdigit(static_cast<unsigned char>(argv[2][0]))) {
            seed = std::strtoull(argv[2], nullptr, 10);
            ++rest;
        }
    }
    argv[rest - 1] = argv[0];
    return rest - 1;
}
