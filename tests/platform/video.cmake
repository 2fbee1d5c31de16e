# Window, pump, renderer and textures. The renderer's logic runs on the
# recording device; the "gl" suite opens a real OpenGL 3.3 context (headless
# under Xvfb with Mesa's software renderer) and probes pixels.
flumara_add_test(video_logic_test
  SOURCES xs_letterbox_test.cpp xs_render_state_test.cpp xs_image_test.cpp
          xc_renderer_test.cpp xc_renderer_targets_test.cpp
          xc_renderer_scene_test.cpp xc_texture_test.cpp
          xc_frame_filter_device_test.cpp frame_geometry_test.cpp
          xc_png_prefetch_test.cpp
          ${CMAKE_SOURCE_DIR}/tests/tools/scratch_folder.cpp
  LIBS vex_platform ZLIB::ZLIB)

flumara_add_test(event_pump_test
  SOURCES xc_event_pump_test.cpp xc_event_queue_feed_test.cpp
  LIBS vex_platform PkgConfig::SDL2)

flumara_add_test(video_gl_test
  SOURCES xc_gl_device_test.cpp kept_picture_gl_test.cpp
          kept_picture_random_gl_test.cpp window_pixel.cpp
  LIBS vex_platform vex_mesh PkgConfig::SDL2 OpenGL::OpenGL
  LABELS gl)

flumara_add_test(x11_window_manager_test
  SOURCES x11_window_manager_test.cpp
  LIBS vex_platform PkgConfig::X11
  LABELS gl)
