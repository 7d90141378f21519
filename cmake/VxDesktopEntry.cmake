# Writes the desktop entry of an installed program folder, so that the
# program starts from the desktop's menu:
#
#   cmake --install <build> --prefix <program folder> --component desktop-entry
#
# The entry goes to $DESTDIR${VX_DESKTOP_ENTRY_DIR}/vocatrix.desktop when
# VX_DESKTOP_ENTRY_DIR is set (a package's /usr/share/applications), else
# to the desktop user's $XDG_DATA_HOME/applications (~/.local/share when
# unset). Run by the install step, with CMAKE_INSTALL_PREFIX the program
# folder as it will be on the machine.
get_filename_component(folder "${CMAKE_INSTALL_PREFIX}" ABSOLUTE BASE_DIR "$ENV{PWD}")
if(folder MATCHES "[\n\r]")
  message(FATAL_ERROR "A program folder whose name holds a line break cannot be named in a desktop entry")
endif()

if(VX_DESKTOP_ENTRY_DIR)
  set(dir "$ENV{DESTDIR}${VX_DESKTOP_ENTRY_DIR}")
elseif("$ENV{XDG_DATA_HOME}" MATCHES "^/")
  set(dir "$ENV{DESTDIR}$ENV{XDG_DATA_HOME}/applications")
elseif(DEFINED ENV{HOME})
  set(dir "$ENV{DESTDIR}$ENV{HOME}/.local/share/applications")
else()
  message(FATAL_ERROR "Neither XDG_DATA_HOME nor HOME says where the desktop entry goes")
endif()

# Exec holds the program as one quoted argument: inside the quotes \ " ` $
# take a backslash, % is doubled (it starts the field codes), and then, as
# in every string of the file, each backslash is doubled again.
set(program "${folder}/vocatrix")
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "\"" "\\\"" program "${program}")
string(REPLACE "`" "\\`" program "${program}")
string(REPLACE "$" "\\$" program "${program}")
string(REPLACE "%" "%%" program "${program}")
string(REPLACE "\\" "\\\\" exec "\"${program}\"")
string(REPLACE "\\" "\\\\" path "${folder}")

file(WRITE "${dir}/vocatrix.desktop"
"[Desktop Entry]
Type=Application
Name=Vocatrix
GenericName=Career Guidance
Comment=Find the careers that suit your personality, interests and skills
Exec=${exec}
Path=${path}
Icon=${path}/vocatrix.png
Terminal=false
Categories=Education;
")
message(STATUS "Desktop entry: ${dir}/vocatrix.desktop")
