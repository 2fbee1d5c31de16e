// Callback records: the engine's one way of calling code it does not know.
//
// Engine signals, widget events and behaviours' finish events are all records
// invoked through invoke_callback. Both values handed to the function are
// pointer-sized, so either can carry an object pointer.
#pragma once

#include <cstdint>
#include <string>

namespace VEX {

// Results shared by every callback invoker.
constexpr int32_t XR_MISSING_CALLBACK = -108;

using XF_CALLBACK = int32_t (*)(intptr_t object, intptr_t argument);

struct XS_CALLBACK {
  // Handed to the function when the invoker gives no object. Widgets put
  // themselves here; any other object may stand in its place.
  void *target = nullptr;
  std::string name;
  XF_CALLBACK function = nullptr;

  XS_CALLBACK() = default;
  XS_CALLBACK(XF_CALLBACK function, const char *name, void *target);
};

// A record on the heap; the caller owns it.
XS_CALLBACK *new_callback(XF_CALLBACK function, const char *name,
                          void *target);

// -108 for a null record, 0 for a record without a function, otherwise the
// function's result. The function gets (object, or the record's target when
// object is 0) and object.
int32_t invoke_callback(const XS_CALLBACK *record, intptr_t object);

} // namespace VEX
