# The data build: the sources of a data folder built into a Resources folder.
#
#   files/<path>            copied to Resources/<path>
#   pictures/<path>.svg     rendered to Resources/<path>.png
#   atlases/<name>/<id>.svg packed into Resources/graphics/main/<name>.png
#                           and Resources/xml/atlas/<name>.xml
#   archives/<name>/<path>  written as the protected ZIP Resources/xml/<name>
#                           (entries named <name>/<path>)
#   levels/level_<n>.xml    the entries Levels/level_<n>.xml of the protected
#                           ZIP Resources/xml/Levels; the level_<n>.solution
#                           beside each is for the level check and stays out
#   sounds/<name>.txt       recipe of Resources/sounds/<name>.ogg
#   fonts/fonts.txt         bake list of Resources/fonts/ and xml/fonts.xml
#   strings/strings.tsv     Resources/xml/strings.xml
#
# One command per output, each depending on its own sources and tool only, so
# a changed source rebuilds what is made from it and nothing else. Every tool
# writes the same bytes from the same sources, so two clean builds give the
# same files.

# flumara_data_command(<output...> COMMAND <...> DEPENDS <...> COMMENT <text>)
# One build step writing into Resources/, its folders made first.
function(flumara_data_command)
  cmake_parse_arguments(ARG "" "COMMENT" "OUTPUT;COMMAND;DEPENDS" ${ARGN})
  set(folders)
  foreach(output IN LISTS ARG_OUTPUT)
    get_filename_component(folder ${output} DIRECTORY)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  add_custom_command(OUTPUT ${ARG_OUTPUT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folders}
    COMMAND ${ARG_COMMAND}
    DEPENDS ${ARG_DEPENDS}
    COMMENT "Data: ${ARG_COMMENT}"
    VERBATIM)
  set(outputs ${outputs} ${ARG_OUTPUT} PARENT_SCOPE)
endfunction()

# The names of the folders directly inside `folder`, sorted.
function(flumara_data_subfolders var folder)
  file(GLOB names CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${folder}
       ${folder}/*)
  set(folders)
  foreach(name IN LISTS names)
    if(IS_DIRECTORY ${folder}/${name})
      list(APPEND folders ${name})
    endif()
  endforeach()
  list(SORT folders)
  set(${var} ${folders} PARENT_SCOPE)
endfunction()

# A file holding `content`, rewritten only when that changes: a build step
# that depends on it runs again when a source joins or leaves its list,
# which a dependency on the sources alone would miss.
# Written as it stands (no variable is replaced in it).
function(flumara_data_list_file path content)
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL content)
      return()
    endif()
  endif()
  file(WRITE ${path} "${content}")
endfunction()

set(FLUMARA_DATA_PRUNE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/FlumaraDataPrune.cmake)

# flumara_add_data_build(<target> SOURCE <data folder> OUTPUT <Resources>
#                        [ALL])
function(flumara_add_data_build target)
  cmake_parse_arguments(ARG "ALL" "SOURCE;OUTPUT" "" ${ARGN})
  set(data ${ARG_SOURCE})
  set(resources ${ARG_OUTPUT})
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${target})
  set(outputs)

  # ---- files copied as they are
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${data}/files
       ${data}/files/*)
  foreach(path IN LISTS sources)
    flumara_data_command(OUTPUT ${resources}/${path}
      COMMAND ${CMAKE_COMMAND} -E copy ${data}/files/${path} ${resources}/${path}
      DEPENDS ${data}/files/${path}
      COMMENT ${path})
  endforeach()

  # ---- single pictures
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${data}/pictures
       ${data}/pictures/*.svg)
  foreach(path IN LISTS sources)
    string(REGEX REPLACE "\\.svg$" ".png" picture ${path})
    flumara_data_command(OUTPUT ${resources}/${picture}
      COMMAND svgrender ${data}/pictures/${path} ${resources}/${picture}
      DEPENDS ${data}/pictures/${path} svgrender
      COMMENT ${picture})
  endforeach()

  # ---- atlases
  flumara_data_subfolders(atlases ${data}/atlases)
  foreach(atlas IN LISTS atlases)
    file(GLOB pictures CONFIGURE_DEPENDS ${data}/atlases/${atlas}/*.svg)
    list(SORT pictures)
    if(NOT pictures)
      continue()
    endif()
    set(picture_list ${work}/atlas_${atlas}.txt)
    flumara_data_list_file(${picture_list} "${pictures}")
    flumara_data_command(
      OUTPUT ${resources}/graphics/main/${atlas}.png
             ${resources}/xml/atlas/${atlas}.xml
      COMMAND atlaspack --png ${resources}/graphics/main/${atlas}.png
              --xml ${resources}/xml/atlas/${atlas}.xml ${pictures}
      DEPENDS ${pictures} ${picture_list} atlaspack
      COMMENT "atlas ${atlas}")
  endforeach()

  # ---- sounds
  # A recipe <name>.txt defines the one sound <name>.
  file(GLOB sources CONFIGURE_DEPENDS ${data}/sounds/*.txt)
  foreach(recipe IN LISTS sources)
    get_filename_component(name ${recipe} NAME_WE)
    flumara_data_command(OUTPUT ${resources}/sounds/${name}.ogg
      COMMAND oggwriter -o ${resources}/sounds ${recipe}
      DEPENDS ${recipe} oggwriter
      COMMENT "sounds/${name}.ogg")
  endforeach()

  # ---- strings
  # The characters of every text go to the font bake, so each font holds them.
  set(string_characters ${work}/string_characters.txt)
  flumara_data_command(OUTPUT ${resources}/xml/strings.xml ${string_characters}
    COMMAND stringsgen ${data}/strings/strings.tsv ${resources}/xml/strings.xml
            ${string_characters}
    DEPENDS ${data}/strings/strings.tsv stringsgen
    COMMENT "xml/strings.xml")

  # ---- fonts
  # Each line of the bake list: the font's name, then the fontbake options
  # (without --out); '#' starts a comment line. xml/fonts.xml lists them.
  set(bake_list ${data}/fonts/fonts.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${bake_list})
  file(STRINGS ${bake_list} lines)
  set(font_entries "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    separate_arguments(words UNIX_COMMAND "${line}")
    list(POP_FRONT words name)
    set(options)
    foreach(word IN LISTS words)
      # A bare font file name is one of DejaVu's.
      if(word MATCHES "^DejaVu.*\\.ttf$")
        set(word ${FLUMARA_DEJAVU_DIR}/${word})
      endif()
      list(APPEND options ${word})
    endforeach()
    flumara_data_command(
      OUTPUT ${resources}/fonts/${name}.png ${resources}/fonts/${name}.xml
      COMMAND fontbake ${options} --extra-file ${string_characters}
              --out ${resources}/fonts/${name}
      DEPENDS ${bake_list} ${string_characters} fontbake
      COMMENT "fonts/${name}")
    string(APPEND font_entries "  <font name=\"${name}\" "
      "texture=\"fonts ${name}.png\" xml=\"fonts ${name}.xml\" />\n")
  endforeach()
  set(font_list ${work}/fonts.xml)
  flumara_data_list_file(${font_list}
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<fonts>\n${font_entries}</fonts>\n")
  flumara_data_command(OUTPUT ${resources}/xml/fonts.xml
    COMMAND ${CMAKE_COMMAND} -E copy ${font_list} ${resources}/xml/fonts.xml
    DEPENDS ${font_list}
    COMMENT "xml/fonts.xml")
  flumara_data_command(OUTPUT ${resources}/fonts/LICENSE-DejaVu.txt
    COMMAND ${CMAKE_COMMAND} -E copy ${FLUMARA_DEJAVU_LICENSE}
            ${resources}/fonts/LICENSE-DejaVu.txt
    DEPENDS ${FLUMARA_DEJAVU_LICENSE}
    COMMENT "fonts/LICENSE-DejaVu.txt")

  # ---- protected archives
  # The password reaches the archive writer through a file that only the owner
  # can read, never on a command line a verbose build would print.
  set(secret_folder ${work}/secret)
  set(password_file ${secret_folder}/archive_password)
  file(MAKE_DIRECTORY ${secret_folder})
  file(CHMOD ${secret_folder} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  flumara_data_list_file(${password_file} "${FLUMARA_ARCHIVE_PASSWORD}")
  file(CHMOD ${password_file} PERMISSIONS OWNER_READ OWNER_WRITE)

  flumara_data_subfolders(archives ${data}/archives)

  # The levels live beside their solutions in levels/; only the level files
  # go into the archive, staged under the entry names the game asks for.
  file(GLOB level_files CONFIGURE_DEPENDS ${data}/levels/level_*.xml)
  if(level_files)
    if("Levels" IN_LIST archives)
      message(FATAL_ERROR "${data}: level files in both levels/ and "
                          "archives/Levels/; keep them in levels/")
    endif()
    list(SORT level_files)
    set(level_stage ${work}/levels)
    set(level_entries)
    set(staged_levels)
    foreach(level IN LISTS level_files)
      get_filename_component(name ${level} NAME)
      add_custom_command(OUTPUT ${level_stage}/Levels/${name}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${level_stage}/Levels
        COMMAND ${CMAKE_COMMAND} -E copy ${level} ${level_stage}/Levels/${name}
        DEPENDS ${level}
        VERBATIM)
      list(APPEND level_entries Levels/${name})
      list(APPEND staged_levels ${level_stage}/Levels/${name})
    endforeach()
    set(entry_list ${work}/archive_Levels.txt)
    flumara_data_list_file(${entry_list} "${level_entries}")
    flumara_data_command(OUTPUT ${resources}/xml/Levels
      COMMAND zipwriter -C ${level_stage} --password-file ${password_file}
              ${resources}/xml/Levels ${level_entries}
      DEPENDS ${staged_levels} ${entry_list} ${password_file} zipwriter
      COMMENT "xml/Levels")
  endif()

  foreach(archive IN LISTS archives)
    file(GLOB_RECURSE entries CONFIGURE_DEPENDS RELATIVE ${data}/archives
         ${data}/archives/${archive}/*)
    list(SORT entries)
    if(NOT entries)
      continue()
    endif()
    list(TRANSFORM entries PREPEND ${data}/archives/ OUTPUT_VARIABLE entry_files)
    set(entry_list ${work}/archive_${archive}.txt)
    flumara_data_list_file(${entry_list} "${entries}")
    flumara_data_command(OUTPUT ${resources}/xml/${archive}
      COMMAND zipwriter -C ${data}/archives --password-file ${password_file}
              ${resources}/xml/${archive} ${entries}
      DEPENDS ${entry_files} ${entry_list} ${password_file} zipwriter
      COMMENT "xml/${archive}")
  endforeach()

  # Resources/ holds what the sources make and nothing else: a file whose
  # source was taken out goes too, so the data check never passes on a
  # leftover.
  set(manifest ${work}/outputs.txt)
  string(REPLACE ";" "\n" manifest_lines "${outputs}")
  flumara_data_list_file(${manifest} "${manifest_lines}")
  set(all)
  if(ARG_ALL)
    set(all ALL)
  endif()
  add_custom_target(${target} ${all}
    COMMAND ${CMAKE_COMMAND} -DRESOURCES=${resources} -DMANIFEST=${manifest}
            -P ${FLUMARA_DATA_PRUNE_SCRIPT}
    DEPENDS ${outputs}
    VERBATIM)
endfunction()
