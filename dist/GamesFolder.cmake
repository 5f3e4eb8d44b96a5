# Run by CPack on the files it is about to package: the program moves from bin to games, where
# Debian keeps the programs of its games. Its pictures and sounds stay where it finds them, one
# folder up and in share.
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/bin/zandoplex ${usr}/games/zandoplex)
# bin held the program alone.
file(REMOVE_RECURSE ${usr}/bin)
