# Test executables by folder:
#   tests/unit    white-box, linked with the plug-in's code
#   tests/dll     black-box, load the built Pomerel.dll as the installer does
#   tests/screen  real windows, mouse and keys on the shared display: one at a time,
#                 the pointer parked away from their windows (PointerParked.cpp)
#   tests/e2e     shell scripts that build and run real installers: one at a time
# A file named *_cp936_test.cpp runs with Wine's ANSI code page 936.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)


add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
include(GoogleTest)

# Wine sees the Unix root as drive Z:.
string(REPLACE "/" "\\\\" POMEREL_DLL_WINPATH "Z:${CMAKE_BINARY_DIR}/x86-ansi/Pomerel.dll")
string(REPLACE "/" "\\\\" POMEREL_UNICODE_DLL_WINPATH "Z:${CMAKE_BINARY_DIR}/x86-unicode/Pomerel.dll")
string(REPLACE "/" "\\\\" POMEREL_SOURCE_WINPATH "Z:${CMAKE_SOURCE_DIR}")

file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(pomerel_test_support STATIC ${SUPPORT_SOURCES})
target_include_directories(pomerel_test_support PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(pomerel_test_support PUBLIC
  POMEREL_DLL_PATH="${POMEREL_DLL_WINPATH}"
  POMEREL_UNICODE_DLL_PATH="${POMEREL_UNICODE_DLL_WINPATH}"
  POMEREL_SOURCE_DIR="${POMEREL_SOURCE_WINPATH}"
  POMEREL_UNIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  POMEREL_UNIX_BUILD_DIR="${CMAKE_BINARY_DIR}")
target_link_libraries(pomerel_test_support PUBLIC GTest::gtest gdiplus comctl32 oleacc oleaut32 ole32 gdi32 user32 kernel32 psapi)

# Black-box tests that also run against the Unicode build. One a line, in
# order, so that branches adding tests merge cleanly.
set(POMEREL_BOTH_BUILDS
  dll/colour_click_stack_test
  dll/dialog_button_text_stack_test
  dll/dialog_template_test
  dll/dll_skin_exports_test
  dll/dpi_export_test
  dll/lifecycle_test
  dll/link_progress_stack_test
  dll/transparent_exports_test
  screen/accessible_controls_test
  screen/alpha_beneath_test
  screen/background_screen_test
  screen/button_click_function_test
  screen/button_mouse_test
  screen/colour_exports_test
  screen/destroyed_in_message_test
  screen/dialog_button_text_cp936_test
  screen/dialog_captions_cp936_test
  screen/dialog_monitor_test
  screen/dialog_stack_test
  screen/dialog_text_areas_cp936_test
  screen/dialog_text_areas_test
  screen/forwarded_window_test
  screen/gdiplus_startup_test
  screen/high_contrast_test
  screen/kept_images_test
  screen/keyboard_focus_test
  screen/link_click_test
  screen/new_skin_shows_test
  screen/no_font_text_test
  screen/out_of_memory_test
  screen/progress_messages_test
  screen/random_input_test
  screen/reskin_threads_test
  screen/transparent_checks_cp936_test
  screen/transparent_controls_test
  screen/window_names_test
)

# Black-box tests that also run against the test builds whose freed memory
# faults at once (x86-ansi-poison, x86-unicode-poison).
set(POMEREL_POISON_BUILDS
  dll/transparent_exports_test
  screen/accessible_controls_test
  screen/alpha_beneath_test
  screen/button_click_function_test
  screen/destroyed_in_message_test
  screen/forwarded_window_test
  screen/gdiplus_startup_test
  screen/kept_images_test
  screen/keyboard_focus_test
  screen/new_skin_shows_test
  screen/progress_messages_test
  screen/random_input_test
  screen/reskin_threads_test
  screen/transparent_controls_test
  screen/window_names_test
)

function(pomerel_test_folder folder link_core lock)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*_test.cpp)
  foreach(src ${sources})
    get_filename_component(name ${src} NAME_WE)
    set(target ${folder}_${name})
    add_executable(${target} ${src})
    if(folder STREQUAL "screen")
      target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/screen/PointerParked.cpp)
    endif()
    target_link_libraries(${target} PRIVATE pomerel_test_support GTest::gtest_main)
    if(link_core)
      target_link_libraries(${target} PRIVATE pomerel_core)
    endif()
    target_link_options(${target} PRIVATE -static)
    add_dependencies(${target} ${POMEREL_DLLS})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    set(props TIMEOUT 120)
    if(lock)
      list(APPEND props RESOURCE_LOCK screen)
    endif()
    if(name MATCHES "_cp936_test$")
      list(APPEND props ENVIRONMENT LC_ALL=zh_CN.UTF-8)
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests PROPERTIES ${props})
    # Once more against the Unicode build (PluginHost reads POMEREL_FLAVOUR).
    if("${folder}/${name}" IN_LIST POMEREL_BOTH_BUILDS)
      gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_SUFFIX .unicode
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        PROPERTIES ${props} ENVIRONMENT POMEREL_FLAVOUR=x86-unicode)
    endif()
    # And against the test builds whose freed memory faults at once.
    if("${folder}/${name}" IN_LIST POMEREL_POISON_BUILDS)
      foreach(flavour ansi unicode)
        gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_SUFFIX .${flavour}-poison
          WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
          PROPERTIES ${props} ENVIRONMENT POMEREL_FLAVOUR=x86-${flavour}-poison)
      endforeach()
    endif()
  endforeach()
endfunction()

pomerel_test_folder(unit TRUE FALSE)

# White-box tests that also run on the Unicode objects and with the allocator
# whose freed memory faults at once (plugin/Memory.cpp), as in those builds.
set(POMEREL_UNIT_ALL_BUILDS
  caption_fit_test
  dialog_art_test
  kept_paint_test
  scaled_art_test
)
add_library(pomerel_core_unicode STATIC $<TARGET_OBJECTS:pomerel_objs_unicode>)
target_include_directories(pomerel_core_unicode PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(pomerel_core_unicode PUBLIC ${POMEREL_LIBS})
foreach(name ${POMEREL_UNIT_ALL_BUILDS})
  foreach(flavour unicode ansi-poison unicode-poison)
    set(target unit_${name}_${flavour})
    string(REPLACE "-" "_" target ${target})
    set(sources ${CMAKE_SOURCE_DIR}/tests/unit/${name}.cpp)
    if(flavour MATCHES "poison")
      list(APPEND sources ${CMAKE_SOURCE_DIR}/plugin/Memory.cpp)
    endif()
    add_executable(${target} ${sources})
    if(flavour MATCHES "unicode")
      target_link_libraries(${target} PRIVATE pomerel_core_unicode)
      target_compile_definitions(${target} PRIVATE POMEREL_UNICODE)
    else()
      target_link_libraries(${target} PRIVATE pomerel_core)
    endif()
    if(flavour MATCHES "poison")
      target_compile_definitions(${target} PRIVATE POMEREL_POISON)
    endif()
    target_link_libraries(${target} PRIVATE pomerel_test_support GTest::gtest_main)
    target_link_options(${target} PRIVATE -static)
    add_dependencies(${target} ${POMEREL_DLLS})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_SUFFIX .${flavour}
      WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests PROPERTIES TIMEOUT 120)
  endforeach()
endforeach()

# White-box tests that also run in prefixes at 125 %, 150 % and 200 %, on the
# 8-bit and the Unicode objects.
set(POMEREL_UNIT_DPI_TESTS
  dialog_art_test
  scaled_art_test
)
foreach(name ${POMEREL_UNIT_DPI_TESTS})
  foreach(dpi 120 144 192)
    foreach(target unit_${name} unit_${name}_unicode)
      add_test(NAME ${target}.dpi${dpi} COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/run-at-dpi.sh ${CMAKE_BINARY_DIR}
        ${dpi} $<TARGET_FILE:${target}>)
      set_tests_properties(${target}.dpi${dpi} PROPERTIES TIMEOUT 180 WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    endforeach()
  endforeach()
endforeach()
pomerel_test_folder(dll FALSE FALSE)
pomerel_test_folder(screen FALSE TRUE)

# Installers that exist to catch a use of freed memory run against the test
# builds whose freed memory faults at once.
set(POMEREL_E2E_POISON page_change_test)
# And these against both kinds of build.
set(POMEREL_E2E_ALSO_POISON checks_test)

file(GLOB E2E_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*_test.sh)
foreach(script ${E2E_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  # Each installer is built twice: 8-bit against x86-ansi, Unicode against x86-unicode.
  set(flavours ansi unicode)
  if(name IN_LIST POMEREL_E2E_POISON)
    set(flavours ansi-poison unicode-poison)
  endif()
  if(name IN_LIST POMEREL_E2E_ALSO_POISON)
    list(APPEND flavours ansi-poison unicode-poison)
  endif()
  foreach(flavour ${flavours})
    add_test(NAME e2e.${name}.${flavour} COMMAND bash ${script} ${CMAKE_BINARY_DIR})
    set_tests_properties(e2e.${name}.${flavour} PROPERTIES RESOURCE_LOCK screen TIMEOUT 300
      ENVIRONMENT POMEREL_FLAVOUR=x86-${flavour})
  endforeach()
endforeach()

# Windows programs that the installer tests run beside an installer.
file(GLOB HELPER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/helpers/*.cpp)
foreach(src ${HELPER_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(helper_${name} ${src})
  target_compile_options(helper_${name} PRIVATE -municode)
  target_link_options(helper_${name} PRIVATE -static -municode)
  target_link_libraries(helper_${name} PRIVATE version)
  set_target_properties(helper_${name} PROPERTIES OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
endforeach()
# The test's screen reader: what an accessibility client in another process reads.
target_sources(helper_acc_walk PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/AccessibleRead.cpp)
target_include_directories(helper_acc_walk PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(helper_acc_walk PRIVATE oleacc oleaut32 ole32 uuid)
# Started by installers under test: no console window over the installer.
target_link_options(helper_wait_file PRIVATE -mwindows)

# A DLL that real installers under test load to report their GDI count and
# heap, to watch the plug-in's GDI+ start-ups and shut-downs, and to answer
# its high contrast question.
add_library(Probe SHARED tests/e2e/probe/Probe.cpp tests/e2e/probe/GdiplusWatch.cpp tests/e2e/probe/Probe.def
  tests/support/GdiCount.cpp tests/support/HeapUsage.cpp tests/support/ImportHook.cpp)
target_include_directories(Probe PRIVATE ${CMAKE_SOURCE_DIR}/tests)
set_target_properties(Probe PROPERTIES PREFIX "" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_options(Probe PRIVATE -static -s)
