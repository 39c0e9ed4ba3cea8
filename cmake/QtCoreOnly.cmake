# Qt's imported targets put the folder that holds every module's headers on the include path,
# so code that links Qt Core alone could still write #include <QtWidgets/QWidget>. Core and the
# platform target get a folder in its place that holds Qt Core's headers and nothing else; Gui
# and Widgets bring the whole folder back to the targets that link them. The data libraries
# link Qt Core only, so no spelling of a Gui or Widgets include compiles in data code
# (tests/layering proves it).
set(QUILLMARK_QT_HEADERS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_HEADERS}")
if(NOT IS_DIRECTORY "${QUILLMARK_QT_HEADERS}/QtCore")
    message(FATAL_ERROR "Qt Core's headers are not in ${QUILLMARK_QT_HEADERS}/QtCore")
endif()
file(REAL_PATH "${QUILLMARK_QT_HEADERS}" QUILLMARK_QT_HEADERS)

set(QUILLMARK_QT_CORE_ONLY "${PROJECT_BINARY_DIR}/qt-core-only")
file(MAKE_DIRECTORY "${QUILLMARK_QT_CORE_ONLY}")
file(CREATE_LINK "${QUILLMARK_QT_HEADERS}/QtCore" "${QUILLMARK_QT_CORE_ONLY}/QtCore" SYMBOLIC)

foreach(target Qt6::Core Qt6::Platform)
    get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
    set(kept "")
    foreach(dir IN LISTS dirs)
        file(REAL_PATH "${dir}" real)
        if(real STREQUAL QUILLMARK_QT_HEADERS)
            list(APPEND kept "${QUILLMARK_QT_CORE_ONLY}")
        else()
            list(APPEND kept "${dir}")
        endif()
    endforeach()
    set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${kept}")
endforeach()
