# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it has installed into its staging folder and before it
# packs: gives every file and folder there the time SOURCE_DATE_EPOCH says.
# The install keeps the source files' times, which differ between clones of
# one commit; the Debian generator sets its own times, rpmbuild only clamps
# the newer ones.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    return()
endif()
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
if(entries)
    execute_process(COMMAND touch -h -d @$ENV{SOURCE_DATE_EPOCH} ${entries}
                    COMMAND_ERROR_IS_FATAL ANY)
endif()
