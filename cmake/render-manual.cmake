# Renders the man page as the plain text manual of the Windows ZIP:
#   cmake -DGROFF=... -DMANUAL=doc/tarnvex.1 -DOUTPUT=tarnvex.txt -P render-manual.cmake
# Its examples take the Windows form (register "windows"), and its lines end in CR LF so that
# Notepad and the DOS-era editors show them as lines.
execute_process(
  COMMAND "${GROFF}" -man -Tascii -P-cbou -ww -rwindows=1 "${MANUAL}"
  OUTPUT_VARIABLE text
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "groff failed on ${MANUAL}: ${result}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
