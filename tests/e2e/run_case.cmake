cmake_minimum_required(VERSION 3.16)

# Runs one end-to-end case against the real program.
#
# A case folder holds:
#   input/     files copied into a fresh work directory, in which the program runs
#   inputs-from-examples  (empty) the shipped example BBS in examples/ is the input, so that the
#              cases showing it cannot drift from it; input/ adds or replaces files there
#   input-append/  text appended to the input file of the same name (e.g. log on for the
#              example, behind its last line so that its line numbers stay)
#   input-generated/  inputs too big to commit: each file's bytes with every
#              <<repeat N TEXT>> written as N times TEXT
#   args       the command-line arguments, one per line (optional)
#   env        environment variables for the run, NAME=VALUE one per line (optional)
#   fifos      names of FIFOs made in the run directory before the run, one per line (optional,
#              POSIX; they cannot be committed): nobody reads or writes them, and they must
#              still be FIFOs after the run
#   timeout    seconds after which a run that hangs fails (optional; 120 without)
#   native-eol names of expected/ files written with the platform's line ends, one per line
#              (optional): on Windows a line feed not after a CR stands for CR LF there
#   stdout     the expected console output, byte for byte
#   stderr     the expected standard error (optional; not compared for a Windows build), with
#              @RUN_DIR@ for the directory the program runs in
#   exit       the expected exit status
#   fifos      names of FIFOs made in the work directory before the run and removed after it, one
#              per line (optional; POSIX, so the case is posix-only)
#   timeout    seconds after which a run that has not ended fails the case (optional; 120)
#   expected/  files the run must leave behind, byte for byte
#   then/      a second run in the same directory after the first: its args, env, stdout,
#              stderr and exit as above (e.g. the plain run after --init); expected/ holds the
#              files after both
# stdout and stderr write @RUN_DIR@ for the directory the program runs in.
# After the run the work directory must hold exactly the input files and those of expected/; an
# input file that expected/ does not name must be unchanged.
#
# Called with PROGRAM, CASE_DIR, WORK_DIR, CONSOLE_CRLF (the console of a Windows build writes
# CR LF for a line feed) and optionally EMULATOR. With -DUPDATE=1 the case's expectations are
# rewritten from the actual run, for review before they are committed.

set(run_dir "${WORK_DIR}/run")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${run_dir}")

# The bytes of a small text file; file(READ) without HEX drops the CR of CR LF.
function(read_bytes path out)
  file(READ "${path}" hex HEX)
  string(REGEX MATCHALL "[0-9a-f][0-9a-f]" bytes "${hex}")
  set(text "")
  foreach(byte IN LISTS bytes)
    math(EXPR code "0x${byte}")
    string(ASCII ${code} char)
    string(APPEND text "${char}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The inputs are put together in input_dir first; the run's files are compared with it.
set(input_dir "${WORK_DIR}/input")
file(MAKE_DIRECTORY "${input_dir}")
if(EXISTS "${CASE_DIR}/inputs-from-examples")
  # What is installed as the example: a quick start run in examples/ leaves its ECHOS.CTL there.
  get_filename_component(examples_dir "${CMAKE_CURRENT_LIST_DIR}/../../examples" ABSOLUTE)
  file(GLOB example_files LIST_DIRECTORIES false "${examples_dir}/*")
  list(FILTER example_files EXCLUDE REGEX "/ECHOS\\.CTL$")
  file(COPY ${example_files} DESTINATION "${input_dir}")
endif()
if(EXISTS "${CASE_DIR}/input")
  file(COPY "${CASE_DIR}/input/" DESTINATION "${input_dir}")
endif()
file(GLOB_RECURSE appended LIST_DIRECTORIES false RELATIVE "${CASE_DIR}/input-append"
  "${CASE_DIR}/input-append/*")
foreach(name IN LISTS appended)
  read_bytes("${CASE_DIR}/input-append/${name}" text)
  file(APPEND "${input_dir}/${name}" "${text}")
endforeach()
file(GLOB_RECURSE generated LIST_DIRECTORIES false RELATIVE "${CASE_DIR}/input-generated"
  "${CASE_DIR}/input-generated/*")
foreach(name IN LISTS generated)
  read_bytes("${CASE_DIR}/input-generated/${name}" rest)
  set(text "")
  while(rest MATCHES "<<repeat ([0-9]+) ([^>]*)>>")
    set(marker "${CMAKE_MATCH_0}")
    string(REPEAT "${CMAKE_MATCH_2}" ${CMAKE_MATCH_1} piece)
    string(FIND "${rest}" "${marker}" at)
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(LENGTH "${marker}" marker_length)
    math(EXPR after "${at} + ${marker_length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
    string(APPEND text "${before}${piece}")
  endwhile()
  string(APPEND text "${rest}")
  get_filename_component(parent "${input_dir}/${name}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(WRITE "${input_dir}/${name}" "${text}")
endforeach()
file(COPY "${input_dir}/" DESTINATION "${run_dir}")

set(fifos "")
if(EXISTS "${CASE_DIR}/fifos")
  file(STRINGS "${CASE_DIR}/fifos" fifos)
endif()
foreach(name IN LISTS fifos)
  execute_process(COMMAND mkfifo "${run_dir}/${name}" RESULT_VARIABLE made)
  if(NOT made EQUAL 0)
    message(FATAL_ERROR "cannot make the FIFO ${name}")
  endif()
endforeach()

set(timeout 120)
if(EXISTS "${CASE_DIR}/timeout")
  file(STRINGS "${CASE_DIR}/timeout" timeout LIMIT_COUNT 1)
endif()

set(args "")
if(EXISTS "${CASE_DIR}/args")
  file(STRINGS "${CASE_DIR}/args" args)
endif()

# --help, --version and --init speak the locale's language: a case names the one it runs in.
set(no_locale --unset=LC_ALL --unset=LC_MESSAGES --unset=LANG)
set(env "")
if(EXISTS "${CASE_DIR}/env")
  file(STRINGS "${CASE_DIR}/env" env)
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${no_locale} ${env} ${EMULATOR} "${PROGRAM}" ${args}
  WORKING_DIRECTORY "${run_dir}"
  OUTPUT_FILE "${WORK_DIR}/stdout"
  ERROR_FILE "${WORK_DIR}/stderr"
  RESULT_VARIABLE status
  TIMEOUT ${timeout})

set(then_dir "${CASE_DIR}/then")
if(EXISTS "${then_dir}")
  set(then_args "")
  if(EXISTS "${then_dir}/args")
    file(STRINGS "${then_dir}/args" then_args)
  endif()
  set(then_env "")
  if(EXISTS "${then_dir}/env")
    file(STRINGS "${then_dir}/env" then_env)
  endif()
  file(MAKE_DIRECTORY "${WORK_DIR}/then")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${no_locale} ${then_env} ${EMULATOR} "${PROGRAM}" ${then_args}
    WORKING_DIRECTORY "${run_dir}"
    OUTPUT_FILE "${WORK_DIR}/then/stdout"
    ERROR_FILE "${WORK_DIR}/then/stderr"
    RESULT_VARIABLE then_status
    TIMEOUT ${timeout})
endif()

set(failures "")

function(hex_of_file path out)
  file(READ "${path}" hex HEX)
  set(${out} "${hex}" PARENT_SCOPE)
endfunction()

function(hex_with_crlf hex out)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\1;" bytes "${hex}")
  set(result "")
  foreach(byte IN LISTS bytes)
    if(byte STREQUAL "0a")
      string(APPEND result "0d0a")
    else()
      string(APPEND result "${byte}")
    endif()
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(hex_with_native_eol hex out)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\1;" bytes "${hex}")
  set(result "")
  set(previous "")
  foreach(byte IN LISTS bytes)
    if(byte STREQUAL "0a" AND NOT previous STREQUAL "0d")
      string(APPEND result "0d0a")
    else()
      string(APPEND result "${byte}")
    endif()
    set(previous "${byte}")
  endforeach()
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

set(native_eol_files "")
if(EXISTS "${CASE_DIR}/native-eol")
  file(STRINGS "${CASE_DIR}/native-eol" native_eol_files)
endif()

# The console of one run (its output in OUT_DIR) against the case's (in EXPECT_DIR): status,
# standard output and standard error, each with @RUN_DIR@ for the run directory.
function(check_console out_dir expect_dir actual_status)
  set(failures "")
  file(READ "${out_dir}/stderr" actual_stderr)
  string(REPLACE "${run_dir}" "@RUN_DIR@" actual_stderr "${actual_stderr}")
  # Byte by byte only where the run directory is named: read_bytes is slow.
  file(READ "${out_dir}/stdout" actual_stdout)
  string(FIND "${actual_stdout}" "${run_dir}" named)
  if(named EQUAL -1)
    file(COPY_FILE "${out_dir}/stdout" "${out_dir}/stdout-named")
  else()
    read_bytes("${out_dir}/stdout" actual_stdout)
    string(REPLACE "${run_dir}" "@RUN_DIR@" actual_stdout "${actual_stdout}")
    file(WRITE "${out_dir}/stdout-named" "${actual_stdout}")
  endif()

  if(UPDATE)
    file(COPY_FILE "${out_dir}/stdout-named" "${expect_dir}/stdout")
    file(WRITE "${expect_dir}/exit" "${actual_status}\n")
    if(NOT CONSOLE_CRLF AND (EXISTS "${expect_dir}/stderr" OR NOT actual_stderr STREQUAL ""))
      file(WRITE "${expect_dir}/stderr" "${actual_stderr}")
    endif()
  endif()

  file(STRINGS "${expect_dir}/exit" expected_status LIMIT_COUNT 1)
  if(NOT "${actual_status}" STREQUAL "${expected_status}")
    string(APPEND failures "${expect_dir}: exit status: expected ${expected_status}, got ${actual_status}\n")
  endif()

  hex_of_file("${out_dir}/stdout-named" actual_hex)
  hex_of_file("${expect_dir}/stdout" expected_hex)
  if(CONSOLE_CRLF)
    hex_with_crlf("${expected_hex}" expected_hex)
  endif()
  if(NOT actual_hex STREQUAL expected_hex)
    file(READ "${expect_dir}/stdout" expected_text)
    string(APPEND failures "${expect_dir}: console output differs\n--- expected:\n${expected_text}\n--- actual:\n${actual_stdout}\n")
  endif()

  # A Windows build names its directories otherwise.
  if(EXISTS "${expect_dir}/stderr" AND NOT CONSOLE_CRLF)
    file(READ "${expect_dir}/stderr" expected_stderr)
    if(NOT actual_stderr STREQUAL expected_stderr)
      string(APPEND failures "${expect_dir}: standard error differs\n--- expected:\n${expected_stderr}\n--- actual:\n${actual_stderr}\n")
    endif()
  endif()
  set(console_failures "${failures}" PARENT_SCOPE)
endfunction()

check_console("${WORK_DIR}" "${CASE_DIR}" "${status}")
string(APPEND failures "${console_failures}")
if(EXISTS "${then_dir}")
  check_console("${WORK_DIR}/then" "${then_dir}" "${then_status}")
  string(APPEND failures "${console_failures}")
endif()

# Files left in the work directory
file(GLOB_RECURSE actual_files LIST_DIRECTORIES false RELATIVE "${run_dir}" "${run_dir}/*")
# Reading a FIFO would wait for a writer.
foreach(name IN LISTS fifos)
  list(REMOVE_ITEM actual_files "${name}")
  execute_process(COMMAND test -p "${run_dir}/${name}" RESULT_VARIABLE still_fifo)
  if(NOT still_fifo EQUAL 0)
    string(APPEND failures "${name} is no longer a FIFO\n")
  endif()
endforeach()
set(input_files "")
set(expected_files "")
file(GLOB_RECURSE input_files LIST_DIRECTORIES false RELATIVE "${input_dir}" "${input_dir}/*")
if(UPDATE)
  foreach(name IN LISTS actual_files)
    set(changed TRUE)
    if(name IN_LIST input_files)
      hex_of_file("${run_dir}/${name}" a)
      hex_of_file("${input_dir}/${name}" b)
      if(a STREQUAL b)
        set(changed FALSE)
      endif()
    endif()
    if(changed)
      get_filename_component(parent "${CASE_DIR}/expected/${name}" DIRECTORY)
      file(MAKE_DIRECTORY "${parent}")
      file(COPY_FILE "${run_dir}/${name}" "${CASE_DIR}/expected/${name}")
    endif()
  endforeach()
endif()
if(EXISTS "${CASE_DIR}/expected")
  file(GLOB_RECURSE expected_files LIST_DIRECTORIES false RELATIVE "${CASE_DIR}/expected" "${CASE_DIR}/expected/*")
endif()
set(wanted_files ${input_files} ${expected_files})
list(REMOVE_DUPLICATES wanted_files)

foreach(name IN LISTS actual_files)
  if(NOT name IN_LIST wanted_files)
    string(APPEND failures "unexpected file left behind: ${name}\n")
  endif()
endforeach()
foreach(name IN LISTS wanted_files)
  if(NOT EXISTS "${run_dir}/${name}")
    string(APPEND failures "missing file: ${name}\n")
    continue()
  endif()
  if(name IN_LIST expected_files)
    set(reference "${CASE_DIR}/expected/${name}")
  else()
    set(reference "${input_dir}/${name}")
  endif()
  hex_of_file("${run_dir}/${name}" actual_hex)
  hex_of_file("${reference}" expected_hex)
  if(CONSOLE_CRLF AND name IN_LIST native_eol_files)
    hex_with_native_eol("${expected_hex}" expected_hex)
  endif()
  if(NOT actual_hex STREQUAL expected_hex)
    file(READ "${run_dir}/${name}" actual_text)
    file(READ "${reference}" expected_text)
    string(APPEND failures "${name} differs\n--- expected:\n${expected_text}\n--- actual:\n${actual_text}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
