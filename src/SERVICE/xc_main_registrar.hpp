// Registers the game's entry with the engine during static initialisation.
//
// The game defines one static instance with its main function; the engine's
// main raises xcON_MAIN to run it. Registering also installs the engine's
// default close action, which the game replaces with its own.
//
//   static VEX::XC_MAIN_REGISTRAR registrar(game_main);
#pragma once

#include "PRIMITIVES/xs_callback.hpp"

namespace VEX {

class XC_MAIN_REGISTRAR {
public:
  // xcON_MAIN := a record for main_function; xcON_CLOSE := a record for
  // service_default_close. The records live as long as the process.
  explicit XC_MAIN_REGISTRAR(XF_CALLBACK main_function);
};

} // namespace VEX
