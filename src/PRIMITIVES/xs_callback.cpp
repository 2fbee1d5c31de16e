/*
 * Builds callback records and calls their functions, using the record's target when the caller
 * passes no object.
 */
#include "PRIMITIVES/xs_callback.hpp"

namespace VEX {

XS_CALLBACK::XS_CALLBACK(XF_CALLBACK function, const char *name, void *target)
    : target(target), name(name ? name : ""), function(function) {}

XS_CALLBACK *new_callback(XF_CALLBACK function, const char *name,
                          void *target) {
  return new XS_CALLBACK(function, name, target);
}

int32_t invoke_callback(const XS_CALLBACK *record, intptr_t object) {
  if (!record)
    return XR_MISSING_CALLBACK;
  if (!record->function)
    return 0;
  const intptr_t first =
      object ? object : reinterpret_cast<intptr_t>(record->target);
  // With object 0 the function gets (target, 0), since the second value stays what the caller
  // passed.
  return record->function(first, object);
}

} // namespace VEX
