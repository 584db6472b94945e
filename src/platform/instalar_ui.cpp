#include "platform/instalar_ui.h"

#include "platform/dialogos_qt.h"
#include "platform/tozijix2_campos.h"

#include <QApplication>

namespace PlatformUi {

void instalar()
{
    Dialogos::instalarQt();
    ToziJix2::fijarMuestraPunteroOcupado([](bool ocupado) {
        if (ocupado)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

} // namespace PlatformUi
