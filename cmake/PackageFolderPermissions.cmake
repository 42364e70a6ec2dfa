# SPDX-License-Identifier: MIT
# Run by CPack on the staged files, before it packs them: every folder gets 0755, as Debian's
# policy wants, whatever the umask of whoever runs cpack (under 077 they would be 0700, closed to
# everyone but root once installed). Files keep the modes that install() gave them.
file(CHMOD_RECURSE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}"
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                           WORLD_READ WORLD_EXECUTE)
