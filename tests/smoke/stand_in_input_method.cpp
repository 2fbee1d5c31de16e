// An input method as SDL meets one on a desktop, on a D-Bus bus of the
// test's own: it owns IBus's name there, writes the address file SDL reads
// (named by IBUS_ADDRESS), answers every call, and for each input context
// made sends it a number of typed texts ("CommitText") at once. SDL reads
// them when it next pumps events, inside D-Bus's dispatch, and there calls
// the program's event filter.
//
//   stand_in_input_method BUS_ADDRESS ADDRESS_FILE TEXTS
//
// Prints "ready" once the name is owned and the file written; ends when the
// bus goes away.
#include <dbus/dbus.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const char *const INPUT_CONTEXT = "/org/freedesktop/IBus/InputContext_1";

// IBus's text: the variant (sa{sv}sv) of "IBusText", no properties, the text
// and an empty list of attributes.
void append_text(DBusMessage *message, const char *text) {
  const char *text_type = "IBusText";
  const char *attributes_type = "IBusAttrList";
  DBusMessageIter top, variant, fields, properties, attributes_variant,
      attributes, attribute_properties, attribute_list;
  dbus_message_iter_init_append(message, &top);
  dbus_message_iter_open_container(&top, DBUS_TYPE_VARIANT, "(sa{sv}sv)",
                                   &variant);
  dbus_message_iter_open_container(&variant, DBUS_TYPE_STRUCT, nullptr,
                                   &fields);
  dbus_message_iter_append_basic(&fields, DBUS_TYPE_STRING, &text_type);
  dbus_message_iter_open_container(&fields, DBUS_TYPE_ARRAY, "{sv}",
                                   &properties);
  dbus_message_iter_close_container(&fields, &properties);
  dbus_message_iter_append_basic(&fields, DBUS_TYPE_STRING, &text);
  dbus_message_iter_open_container(&fields, DBUS_TYPE_VARIANT, "(sa{sv}av)",
                                   &attributes_variant);
  dbus_message_iter_open_container(&attributes_variant, DBUS_TYPE_STRUCT,
                                   nullptr, &attributes);
  dbus_message_iter_append_basic(&attributes, DBUS_TYPE_STRING,
                                 &attributes_type);
  dbus_message_iter_open_container(&attributes, DBUS_TYPE_ARRAY, "{sv}",
                                   &attribute_properties);
  dbus_message_iter_close_container(&attributes, &attribute_properties);
  dbus_message_iter_open_container(&attributes, DBUS_TYPE_ARRAY, "v",
                                   &attribute_list);
  dbus_message_iter_close_container(&attributes, &attribute_list);
  dbus_message_iter_close_container(&attributes_variant, &attributes);
  dbus_message_iter_close_container(&fields, &attributes_variant);
  dbus_message_iter_close_container(&variant, &fields);
  dbus_message_iter_close_container(&top, &variant);
}

// Addressed to the client itself, so it arrives whatever signals the
// client has asked the bus for so far.
void send_text(DBusConnection *bus, const char *client) {
  DBusMessage *signal = dbus_message_new_signal(
      INPUT_CONTEXT, "org.freedesktop.IBus.InputContext", "CommitText");
  dbus_message_set_destination(signal, client);
  append_text(signal, "x");
  dbus_connection_send(bus, signal, nullptr);
  dbus_message_unref(signal);
}

void answer(DBusConnection *bus, DBusMessage *call, int texts) {
  DBusMessage *reply = dbus_message_new_method_return(call);
  const bool makes_context = dbus_message_is_method_call(
      call, "org.freedesktop.IBus", "CreateInputContext");
  if (makes_context)
    dbus_message_append_args(reply, DBUS_TYPE_OBJECT_PATH, &INPUT_CONTEXT,
                             DBUS_TYPE_INVALID);
  dbus_connection_send(bus, reply, nullptr);
  dbus_message_unref(reply);
  if (makes_context)
    for (int i = 0; i < texts; ++i)
      send_text(bus, dbus_message_get_sender(call));
  dbus_connection_flush(bus);
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr,
                 "usage: stand_in_input_method BUS_ADDRESS ADDRESS_FILE "
                 "TEXTS\n");
    return 2;
  }
  const int texts = std::atoi(argv[3]);
  DBusError error;
  dbus_error_init(&error);
  DBusConnection *bus = dbus_connection_open_private(argv[1], &error);
  if (!bus || !dbus_bus_register(bus, &error) ||
      dbus_bus_request_name(bus, "org.freedesktop.IBus",
                            DBUS_NAME_FLAG_DO_NOT_QUEUE,
                            &error) != DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER) {
    std::fprintf(stderr, "stand_in_input_method: %s\n",
                 error.message ? error.message : "the name is taken");
    return 1;
  }
  std::ofstream(argv[2]) << "IBUS_ADDRESS=" << argv[1]
                         << "\nIBUS_DAEMON_PID=" << getpid() << "\n";
  std::printf("ready\n");
  std::fflush(stdout);
  while (dbus_connection_read_write(bus, -1)) {
    while (DBusMessage *message = dbus_connection_pop_message(bus)) {
      if (dbus_message_get_type(message) == DBUS_MESSAGE_TYPE_METHOD_CALL)
        answer(bus, message, texts);
      dbus_message_unref(message);
    }
  }
  dbus_connection_close(bus);
  dbus_connection_unref(bus);
  return 0;
}
