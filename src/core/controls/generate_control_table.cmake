# Writes the control table's layout part (a C++ source) from the windows'
# Designer files: for every control its window, name, class, place, size,
# position among the window's tab stops, design text and hint. Runs as a
# CMake script, so every build (desktop, emscripten, a cross build) makes it
# with the host's cmake and no program of the target's toolchain.
#
#   cmake -DLAYOUTS=lcd=/path/lcd.ui,anleitung=/path/anleitung.ui
#         -DOUTPUT=/path/layout_controls_data.cpp -P generate_control_table.cmake
#
# The .ui files are regular: one element or property per line, an action
# and its text on one line. A line this script does not understand stops
# the build rather than leaving a control out.

cmake_minimum_required(VERSION 3.22)

if(NOT LAYOUTS OR NOT OUTPUT)
  message(FATAL_ERROR "generate_control_table.cmake needs -DLAYOUTS=window=file,... and -DOUTPUT=file")
endif()

# XML text to its characters, then to the body of a C++ string literal.
function(cxx_literal text out)
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  # Brackets and semicolons were hidden from CMake's list handling.
  string(REPLACE "@RO400_LB@" "[" text "${text}")
  string(REPLACE "@RO400_RB@" "]" text "${text}")
  string(REPLACE "@RO400_SEMI@" ";" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

set(rows "")
set(count 0)
string(REPLACE "," ";" layouts "${LAYOUTS}")
foreach(layout IN LISTS layouts)
  string(FIND "${layout}" "=" split)
  string(SUBSTRING "${layout}" 0 ${split} window)
  math(EXPR split "${split} + 1")
  string(SUBSTRING "${layout}" ${split} -1 file)

  file(READ "${file}" content)
  string(REPLACE ";" "@RO400_SEMI@" content "${content}")
  string(REPLACE "[" "@RO400_LB@" content "${content}")
  string(REPLACE "]" "@RO400_RB@" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")

  # Controls of this window, by index: names, classes, places, texts, hints.
  set(names "")
  set(stack "")      # indexes of the open widgets and actions
  set(tabstops "")
  set(line_number 0)
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    set(where "${file}:${line_number}")

    if(line MATCHES "<(widget|action)( class=\"([A-Za-z_0-9]+)\")? name=\"([A-Za-z_0-9]+)\"")
      set(kind "${CMAKE_MATCH_3}")
      set(name "${CMAKE_MATCH_4}")
      if(CMAKE_MATCH_1 STREQUAL "action")
        set(kind "QAction")
      endif()
      list(LENGTH names index)
      # The outermost widget is the window itself, named as the program
      # names the window.
      if(index EQUAL 0)
        set(name "${window}")
      endif()
      if(name IN_LIST names)
        message(FATAL_ERROR "${where}: ${window} has two controls named ${name}")
      endif()
      list(APPEND names "${name}")
      set(kind_${index} "${kind}")
      set(place_${index} "0, 0, 0, 0")
      set(placed_${index} "false")
      set(text_${index} "")
      set(hint_${index} "")
      list(APPEND stack ${index})
    elseif(line MATCHES "<(widget|action)[ >]")
      message(FATAL_ERROR "${where}: a ${CMAKE_MATCH_1} without a name")
    endif()

    # A property of the innermost open control; list items carry their own.
    if(line MATCHES "<property" AND NOT line MATCHES "<item>")
      if(NOT line MATCHES "<property name=\"([A-Za-z]+)\">(.*)</property>")
        message(FATAL_ERROR "${where}: a property that does not end on its line")
      endif()
      set(property "${CMAKE_MATCH_1}")
      set(value "${CMAKE_MATCH_2}")
      list(LENGTH stack depth)
      if(depth EQUAL 0)
        message(FATAL_ERROR "${where}: a property outside any control")
      endif()
      list(GET stack -1 index)
      if(property STREQUAL "geometry")
        if(NOT value MATCHES "<rect><x>(-?[0-9]+)</x><y>(-?[0-9]+)</y><width>([0-9]+)</width><height>([0-9]+)</height></rect>")
          message(FATAL_ERROR "${where}: a geometry that is not x, y, width, height")
        endif()
        set(place_${index} "${CMAKE_MATCH_1}, ${CMAKE_MATCH_2}, ${CMAKE_MATCH_3}, ${CMAKE_MATCH_4}")
        set(placed_${index} "true")
      elseif(property MATCHES "^(text|title|windowTitle|toolTip)$")
        if(value MATCHES "^<string[^>]*>(.*)</string>$")
          set(string_value "${CMAKE_MATCH_1}")
        elseif(value MATCHES "^<string[^>]*/>$")
          set(string_value "")
        else()
          message(FATAL_ERROR "${where}: a ${property} that is no string")
        endif()
        if(property STREQUAL "toolTip")
          set(hint_${index} "${string_value}")
        else()
          set(text_${index} "${string_value}")
        endif()
      endif()
    endif()

    if(line MATCHES "</(widget|action)>")
      list(POP_BACK stack)
    endif()

    if(line MATCHES "<tabstop>([A-Za-z_0-9]+)</tabstop>")
      if(NOT CMAKE_MATCH_1 IN_LIST names)
        message(FATAL_ERROR "${where}: tab stop ${CMAKE_MATCH_1} is no control of ${window}")
      endif()
      list(APPEND tabstops "${CMAKE_MATCH_1}")
    endif()
  endforeach()

  if(NOT names)
    message(FATAL_ERROR "${file}: no window")
  endif()
  list(LENGTH names control_count)
  math(EXPR last "${control_count} - 1")
  foreach(index RANGE ${last})
    list(GET names ${index} name)
    list(FIND tabstops "${name}" tab)
    cxx_literal("${text_${index}}" text)
    cxx_literal("${hint_${index}}" hint)
    string(APPEND rows
      "    {Window::${window}, \"${name}\", \"${kind_${index}}\", {${place_${index}}}, ${placed_${index}}, ${tab}, ${text}, ${hint}},\n")
  endforeach()
  math(EXPR count "${count} + ${control_count}")
endforeach()

set(source "// Written by generate_control_table.cmake from the windows' Designer files
// at build time; edit the .ui files, not this.
#include \"controls/layout_controls.h\"

namespace ro400::controls {

namespace {

constexpr LayoutControl kLayoutControls[${count}] = {
${rows}};

}  // namespace

std::span<const LayoutControl> layoutControls() { return kLayoutControls; }

}  // namespace ro400::controls
")

file(WRITE "${OUTPUT}" "${source}")
