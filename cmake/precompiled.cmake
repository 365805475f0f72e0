# Precompiled headers: the Qt and standard headers most files of a layer include are parsed
# once per library or suite instead of once per file, which takes about a third off a build
# on two processors (CI). They only speed the build: every file still includes what it uses,
# which a build with -DKARVEN_PRECOMPILED_HEADERS=OFF shows.
option(KARVEN_PRECOMPILED_HEADERS "Precompile the headers most files include (a faster build)" ON)

set(KARVEN_PCH_CORE <algorithm> <functional> <memory> <optional> <vector> <QByteArray>
    <QDir> <QFile> <QFileInfo> <QList> <QString> <QStringList>)
set(KARVEN_PCH_WIDGETS ${KARVEN_PCH_CORE} <QApplication> <QDialog> <QLabel> <QLineEdit>
    <QPushButton> <QVBoxLayout> <QWidget>)
set(KARVEN_PCH_GTEST ${KARVEN_PCH_CORE} <gtest/gtest.h>)
set(KARVEN_PCH_QTEST ${KARVEN_PCH_WIDGETS} <QtTest>)

# karven_precompile(TARGET CORE|WIDGETS|GTEST|QTEST): the target's own precompiled header.
function(karven_precompile target set)
    if(KARVEN_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE ${KARVEN_PCH_${set}})
    endif()
endfunction()

# karven_precompile_like(TARGET OTHER): TARGET takes OTHER's precompiled header; both must
# be compiled with the same options (the window tests, one source file each).
function(karven_precompile_like target other)
    if(KARVEN_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} REUSE_FROM ${other})
    endif()
endfunction()
