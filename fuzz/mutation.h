#pragma once

#include <string>

#include "target.h"

namespace fuzz {

/// Replaces one number of the input by an extreme one, or by another of its numbers. Returns false
/// when it finds none.
///
/// Most changes of a byte make a drawing unreadable. This one leaves it readable, and so reaches
/// the code that has to measure and draw a radius of 1e300 or two points that are the same.
bool MutateNumber(std::string& input, Numbers numbers, unsigned seed);

/// The input, which is not empty, with a few numbers or bytes changed. Unlike what libFuzzer tries,
/// the result depends on nothing but the arguments.
std::string Damaged(std::string input, Numbers numbers, unsigned seed);

}  // namespace fuzz
