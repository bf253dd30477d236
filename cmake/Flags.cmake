# One place for the flags every target shares.
add_library(sorvanta_flags INTERFACE)
target_compile_options(sorvanta_flags INTERFACE -Wall -Wextra -Wpedantic)
if(SORVANTA_WERROR)
    target_compile_options(sorvanta_flags INTERFACE -Werror)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        # GCC's flow-based bounds warnings give false positives inside the standard
        # library at -O2 and above (std::sort on a short std::array, string
        # concatenation): they stay warnings, not errors.
        target_compile_options(sorvanta_flags INTERFACE -Wno-error=array-bounds
            -Wno-error=restrict -Wno-error=stringop-overflow -Wno-error=stringop-overread)
    endif()
endif()
if(SORVANTA_SANITIZE)
    target_compile_options(sorvanta_flags INTERFACE
        -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(sorvanta_flags INTERFACE -fsanitize=address,undefined)
endif()
if(SORVANTA_HARDENING)
    # Debian's hardening: fortified functions, stack protector, format checks,
    # read-only relocations bound at start (relro, bind-now). The optimisation
    # and debug flags stay the build type's.
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                                ${DPKG_BUILDFLAGS} --get ${kind}
                        OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(_flags UNIX_COMMAND "${_flags}")
        list(FILTER _flags EXCLUDE REGEX "^-(O[0-9s]?|g|ffile-prefix-map=.*)$")
        set(HARDENING_${kind} ${_flags})
    endforeach()
    target_compile_options(sorvanta_flags INTERFACE ${HARDENING_CPPFLAGS} ${HARDENING_CXXFLAGS})
    target_link_options(sorvanta_flags INTERFACE ${HARDENING_LDFLAGS})
endif()

# Strict Qt defines for the Qt targets.
add_library(sorvanta_qt_flags INTERFACE)
target_compile_definitions(sorvanta_qt_flags INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_DISABLE_DEPRECATED_UP_TO=0x060400
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
target_link_libraries(sorvanta_qt_flags INTERFACE sorvanta_flags)

# Collects the sources of one folder tree; new files need no CMake edit.
function(sorvanta_glob out)
    file(GLOB_RECURSE _files CONFIGURE_DEPENDS ${ARGN})
    set(${out} ${_files} PARENT_SCOPE)
endfunction()

if(SORVANTA_BUILD_FUZZ)
    # Coverage instrumentation for the engine the fuzz targets drive.
    target_compile_options(sorvanta_flags INTERFACE -fsanitize=fuzzer-no-link,address,undefined)
    target_link_options(sorvanta_flags INTERFACE -fsanitize=address,undefined)
endif()
