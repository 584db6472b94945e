#pragma once
// The program's QR component: the tax agency's code drawn by libqrencode (error correction level M,
// 8-bit text) into a black-on-white PNG of 4 pixels per module with the 4-module quiet zone.
// output_ui installs it (OutputUi::instalar).
//
//   PrintWork::ComponenteQRLibqrencode qr;
//   const QString archivo = qr.crearArchivo();        // a new file in the temporary folder
//   if (!qr.GenerarImagen(datos).isEmpty()) ...       // the PNG is in `archivo`

#include "output/printwork/qr_afip.h"

#include <QImage>

namespace PrintWork {

class ComponenteQRLibqrencode : public ComponenteQR {
public:
    QString crearArchivo() override;
    // The file's path on success; "" when nothing was drawn (no file asked for, the text cannot be
    // encoded, the file cannot be written).
    QString GenerarImagen(const DatosQRAfip &d) override;
    // The image of any text, as GenerarImagen draws it; a null image when it cannot be encoded.
    static QImage Imagen(const QString &texto);

private:
    QString m_archivo;
};

} // namespace PrintWork
