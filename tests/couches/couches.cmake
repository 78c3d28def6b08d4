# Checks that every folder of the program includes only the folders on its own floor
# or below. The floors, lowest first:
#
#   core                      every seam and the shared logic
#   shell                     the main window and the shared controls
#   problems  investigations  constructions   side by side: nothing from each other
#   session                   identification, lesson choice, the sequencer
#   printing
#   management  editor        side by side
#   app                       the program put together
#
#   cmake -DRACINE=<source folder> -P couches.cmake
# Lists every include that reaches up or sideways and fails when there is one.

set(permis_core core)
set(permis_shell ${permis_core} shell)
set(permis_problems ${permis_shell} problems)
set(permis_investigations ${permis_shell} investigations)
set(permis_constructions ${permis_shell} constructions)
set(permis_session ${permis_shell} problems investigations constructions session)
set(permis_printing ${permis_session} printing)
set(permis_management ${permis_printing} management)
set(permis_editor ${permis_printing} editor)
set(dossiers core shell problems investigations constructions session printing management editor app)

if(NOT RACINE)
  message(FATAL_ERROR "RACINE: the source folder to check")
endif()

set(fautes "")
foreach(dossier ${dossiers})
  if(dossier STREQUAL "app")
    continue()
  endif()
  file(GLOB_RECURSE sources RELATIVE ${RACINE} ${RACINE}/${dossier}/*.h ${RACINE}/${dossier}/*.cpp)
  foreach(source ${sources})
    file(STRINGS ${RACINE}/${source} inclusions REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
    foreach(ligne ${inclusions})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/.*" "\\1" cible "${ligne}")
      list(FIND dossiers ${cible} connu)
      list(FIND permis_${dossier} ${cible} permis)
      if(connu GREATER -1 AND permis EQUAL -1)
        string(STRIP "${ligne}" ligne)
        list(APPEND fautes "${source}: ${ligne}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(fautes)
  list(LENGTH fautes nombre)
  list(JOIN fautes "\n  " texte)
  message(FATAL_ERROR "${nombre} include(s) reaching a higher or a sideways folder:\n  ${texte}")
endif()
message(STATUS "Every folder includes only its own floor and those below.")
