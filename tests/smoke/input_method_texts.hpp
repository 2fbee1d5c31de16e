// How many texts the stand-in input method sends each input context it
// makes, and so how many blocks leaking_input_method_smoke loses.
#pragma once

namespace smoke {

constexpr int INPUT_METHOD_TEXTS = 3;

} // namespace smoke
