#pragma once

#include <string_view>

class TestHost;

namespace fuzz {

/// Does with the host's document all that happens to a drawing once it has loaded: it is measured,
/// drawn, printed, exploded, exported and stored. What was stored or exported must load again.
///
/// `input` is what the document was read from. Printing takes longer than all the rest, so only
/// one input in eight is printed, and always the same ones.
void Exercise(TestHost& host, std::string_view input);

}  // namespace fuzz
