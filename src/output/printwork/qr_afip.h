#pragma once
// The tax agency's QR code of an electronic invoice: its 13 values, the text the code holds (the
// agency's published address followed by the base64 of a JSON object of the values) and the QR
// component that draws it into an image file. The program installs the component (output_ui, over
// libqrencode); with none installed there is no QR image, and once hooks are required that is an
// error naming the hook "PrintWork::componenteQR".
//
//   std::unique_ptr<PrintWork::ComponenteQR> qr = PrintWork::crearComponenteQR();
//   const QString archivo = qr ? qr->crearArchivo() : QString();
//   if (qr && !qr->GenerarImagen(datos).trimmed().isEmpty())
//       ...the PNG image is in `archivo`; the caller removes the file...

#include <functional>
#include <memory>
#include <QString>

namespace PrintWork {

// The values of the agency's QR code, in the order the agency publishes them. The numbers that may not fit a
// 32-bit integer (CUIT, document number, authorisation code) and the decimal amounts are texts: a
// text of digits (an amount: digits with one ".") goes into the JSON as a number, any other text as
// a string.
struct DatosQRAfip {
    int ver = 1;
    QString fecha; // yyyy-MM-dd
    QString cuit;
    std::int32_t ptoVta = 0;
    int tipoCmp = 0;
    std::int32_t nroCmp = 0;
    QString importe; // "1234.50"
    QString moneda = QStringLiteral("PES");
    QString ctz = QStringLiteral("1");
    int tipoDocRec = 0;
    QString nroDocRec;
    QString tipoCodAut = QStringLiteral("E");
    QString codAut;
};

// The JSON object of the values, keys in the agency's order, without blanks.
QString JsonQRAfip(const DatosQRAfip &d);
// The text of the QR code: "https://www.afip.gob.ar/fe/qr/?p=" and the base64 of the JSON.
QString ContenidoQRAfip(const DatosQRAfip &d);
// A number of fixed digits (FmtNroAS400::FormateaNumeroFijo, optional "-" in front) read back as a
// decimal text with `decimales` decimals, leading zeros dropped ("000000001234550", 2: "1234.50");
// with `sinCerosFinales` the decimals' trailing zeros go too, and the point with them ("1.000000"
// reads "1"). An empty text reads "0".
QString DecimalDeFijo(const QString &fijo, int decimales, bool sinCerosFinales);

// The QR component.
class ComponenteQR {
public:
    virtual ~ComponenteQR() = default;
    // The path of a new, unique file the image will be written to.
    virtual QString crearArchivo() = 0;
    // Draws the code of the values into the file crearArchivo named, as PNG. A non-empty text on
    // success; an empty text when no image was made.
    virtual QString GenerarImagen(const DatosQRAfip &d) = 0;
};

using FabricaComponenteQR = std::function<std::unique_ptr<ComponenteQR>()>;
// Installs the factory (empty: none) and returns the one installed before.
FabricaComponenteQR fijarFabricaComponenteQR(FabricaComponenteQR fabrica);
// A new component; null when none is installed.
std::unique_ptr<ComponenteQR> crearComponenteQR();

} // namespace PrintWork
