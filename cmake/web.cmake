# The browser build (preset `web`): Emscripten with threads, against the static
# prefix web.sh builds under build/web-deps/prefix.
set(PELORIN_WEB_COMPAT ${CMAKE_SOURCE_DIR}/cmake/web/compat)
add_compile_options(-pthread -Wno-deprecated-experimental-coroutine -Wno-dollar-in-identifier-extension
                    -I${PELORIN_WEB_COMPAT} "SHELL:-include ${PELORIN_WEB_COMPAT}/web_compat.h")
add_link_options(-pthread)
set(THREADS_PREFER_PTHREAD_FLAG ON)

# The page: the game's data and the fonts it looks up among the system's go into one
# preloaded file. The frames come from the browser (app/web_main_loop), so no Asyncify.
set(PELORIN_WEB_FONTS /usr/share/fonts/truetype/dejavu /usr/share/fonts/truetype/droid)
function(pelorin_web_page target)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME pelorin SUFFIX ".html"
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  set(rsp ${CMAKE_BINARY_DIR}/web_library_funcs.rsp)
  file(WRITE ${rsp} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]\n")
  set(preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data")
  set(fontargs)
  foreach(dir IN LISTS PELORIN_WEB_FONTS)
    list(APPEND fontargs "SHELL:--preload-file ${dir}@${dir}")
  endforeach()
  target_link_options(${target} PRIVATE
    "@${rsp}" ${preload} ${fontargs}
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
    -sPTHREAD_POOL_SIZE=8 -sTOTAL_STACK=1048576 -sMINIFY_HTML=0 -sEXIT_RUNTIME=0
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/cmake/web/pre.js"
    "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/cmake/web/shell.html")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${CMAKE_SOURCE_DIR}/cmake/web/pre.js ${CMAKE_SOURCE_DIR}/cmake/web/shell.html)
endfunction()
