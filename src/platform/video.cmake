# Window, event pump, renderer and textures. The renderer's batching logic and
# the recording device are plain C++; only the SDL window, the pump, the GL
# device and the message box touch SDL or OpenGL, and their headers name none
# of it, so the native libraries stay private to this target.
target_sources(vex_platform PRIVATE
  frame_coverage.cpp
  frame_damage.cpp
  frame_filter_mode.cpp
  gl_screen_framebuffer.cpp
  glx_kept_picture.cpp
  render_math.cpp
  sdl_subsystems.cpp
  software_frame_stage.cpp
  texture_opacity.cpp
  x11_error_trap.cpp
  x11_window_manager.cpp
  xc_event_pump.cpp
  xc_event_queue_feed.cpp
  xc_fill_meter.cpp
  xc_frame_filter_device.cpp
  xc_gl_device.cpp
  xc_main_window.cpp
  xc_message_box.cpp
  xc_recording_device.cpp
  xc_renderer.cpp
  xc_renderer_scene.cpp
  xc_renderer_targets.cpp
  xc_texture.cpp
  xs_image.cpp
  xs_frame_record.cpp
  xs_letterbox.cpp
  xs_render_state.cpp
)
target_link_libraries(vex_platform PRIVATE
  PkgConfig::SDL2 PkgConfig::X11 OpenGL::OpenGL PNG::PNG pugixml::pugixml)
