# cmake -DNAME=<program> -DCATALOG=<programs/catalog.tsv> -DVERSION=<x.y.z> -DOUT=<file.1> -P ManPage.cmake
#
# Writes a program's manual page from its catalog line: its title, what it shows, and that it
# reads no arguments. In Portuguese, as the program's own texts are.
file(READ ${CATALOG} catalog)
string(REPLACE ";" "," catalog "${catalog}") # the keywords' ends, which a list would split at
string(REPLACE "\n" ";" catalog "${catalog}")
set(found OFF)
foreach(line ${catalog})
  if(line MATCHES "^([^\t]*)\t([^\t]*)\t([^\t]*)\t")
    if(NOT CMAKE_MATCH_1 STREQUAL NAME)
      continue()
    endif()
    set(title "${CMAKE_MATCH_2}")
    set(comment "${CMAKE_MATCH_3}")
    set(found ON)
  endif()
endforeach()
if(NOT found)
  message(FATAL_ERROR "${NAME} has no line in ${CATALOG}")
endif()

# Text for roff: a backslash and a line's leading dot or quote would be read as requests, and a
# plain "-" is a hyphen, not the minus that a command's name has.
function(roff out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
roff(name "${NAME}")
roff(title "${title}")
roff(comment "${comment}")

file(WRITE ${OUT} ".TH \"${name}\" 1 \"\" \"Form programs ${VERSION}\" \"Form programs\"
.SH NOME
${name} \\- ${comment}
.SH SINOPSE
.B ${name}
.SH DESCRIÇÃO
.B ${name}
aparece no menu do ambiente de trabalho como \\(lq${title}\\(rq.
${comment}.
.PP
O programa não lê argumentos da linha de comando, não grava arquivos e não guarda nada entre
uma execução e outra. Termina pelo seu comando de saída ou quando sua última janela é fechada.
.PP
Números, datas e horas seguem as configurações regionais do usuário, lidas ao iniciar de
.BR LC_ALL ,
depois
.BR LC_NUMERIC \" e \" LC_TIME ,
depois
.BR LANG .
")
