// The image row of a document in AUX_MV_CPTEQR: the tax agency's QR code and logo, the company logo
// and its position, under the workstation key gSeccionIni.
#include "output/printwork/codigos_afip.h"
#include "output/printwork/genera_auxiliar.h"
#include "output/printwork/qr_afip.h"

#include "db/db_dll.h"
#include "platform/regional.h"
#include "platform/tozijix2.h"
#include "startup/arranque.h"
#include "startup/autorizacion.h"
#include "startup/configuracion.h"
#include "util/archivos_base.h"
#include "util/formato.h"

#include <QFile>

namespace PrintWork {

namespace {

const QString ClaveInicioARCA = QStringLiteral("cfgFechaInicioeFacARCA");
const QString InicioARCADefecto = QStringLiteral("01/12/2024");

// The bytes of a file; empty when it cannot be read.
QByteArray bytesDe(const QString &ruta)
{
    QFile f(ruta);
    QByteArray b = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    return b.isNull() ? QByteArray("") : b;
}

} // namespace

// The currency of the code and its rate, as the authorisation request sent them: "DOL" with the
// document's own rate (the one it was saved and authorised with; 1 when it holds none) in two
// decimals, for the dollar, "2"; "PES" and 1 for any other.
void GeneracionAuxiliar::MonedaQR(QString &moneda, QString &cotizacion)
{
    moneda = QStringLiteral("PES");
    cotizacion = QStringLiteral("1");
    QString codigo = doc.Moneda.trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0"))
        codigo = QStringLiteral("1");
    if (codigo != QLatin1String("2"))
        return;
    moneda = QStringLiteral("DOL");
    Sentencia([&] {
        const Valor valor = doc.Campo("Cotizacion");
        const Moneda tasa = valor.esNull() || valor.esEmpty() ? Moneda() : valor.CCur();
        if (tasa > Moneda())
            cotizacion = ModGlobal::FmtMonedaPunto(Valor(tasa), 2);
    });
}

void GeneracionAuxiliar::GeneraFilaQR()
{
    // 1. and 2. The component, its file and the values of the document.
    std::unique_ptr<ComponenteQR> componente;
    QString archivo;
    Sentencia([&] {
        componente = CreaComponenteQR();
        if (componente)
            archivo = componente->crearArchivo();
    });
    const Valor valorFecha = doc.Campo("fecha");
    const QDateTime fecha = valorFecha.esFecha() ? valorFecha.CDate() : QDateTime();
    DatosQRAfip d;
    d.fecha = fecha.isValid() ? fecha.toString(QStringLiteral("yyyy-MM-dd")) : QString();
    d.cuit = NumeroDocumentoAFIP(ModGlobal::Cfg(QStringLiteral("CUIT")));
    d.ptoVta = doc.Sucursal.toInt();
    d.nroCmp = doc.Numero.toInt();
    Sentencia([&] {
        bool credito = doc.FacturaCredito;
        d.tipoCmp = CodigoTipoCpteAFIP(tc, doc.Letra, credito);
    });
    Sentencia([&] {
        d.importe = DecimalDeFijo(FmtNroAS400::FormateaNumeroFijo(doc.Campo("Importe").textoNoNulo(), 13, 2),
                                  2, false);
    });
    // 3. and 4. The currency and its rate.
    MonedaQR(d.moneda, d.ctz);
    // 5. The customer as the authorisation request named it, the authorisation and the image.
    Sentencia([&] {
        const ReceptorAFIP receptor =
            ReceptorComprobanteAFIP(CodigoTipoDocAFIP(doc.Campo("documentotipo").textoNoNulo()),
                                    doc.Campo("documentonumero").textoNoNulo());
        d.tipoDocRec = receptor.tipoDoc;
        d.nroDocRec = receptor.nroDoc;
    });
    d.tipoCodAut = QStringLiteral("E");
    d.codAut = doc.CAE;
    // A document without an authorisation code has no agency QR: a code read from it would name a
    // voucher the agency never authorised.
    QString resultado;
    Sentencia([&] {
        if (componente && !archivo.isEmpty() && !d.codAut.trimmed().isEmpty())
            resultado = componente->GenerarImagen(d);
    });
    // 6. The agency's logo: ARCA's from the day the setting names, AFIP's before.
    const QString carpeta = ToziJix2::CarpetaConBarra(ToziJix2::CarpetaInformes());
    QString logoAgencia = carpeta + QStringLiteral("AFIP.PNG");
    QString inicio = ModGlobal::Cfg(ClaveInicioARCA).trimmed();
    if (inicio.isEmpty()) {
        inicio = InicioARCADefecto;
        ModGlobal::GrabaDfg(ClaveInicioARCA, Valor(inicio), QString(), false, QStringLiteral("DATOS"), true,
                            false);
    }
    const std::optional<QDateTime> desde = Regional::leerFecha(inicio);
    if (desde && fecha.isValid() && desde->date() <= fecha.date())
        logoAgencia = carpeta + QStringLiteral("ARCA.PNG");
    // 7. The company logo.
    const QString logoEmpresa =
        ModGlobal::RutaCompleta(ModGlobal::Cfg(QStringLiteral("RutaImagenes"))) + QStringLiteral("logo.jpg");
    const bool hayLogo = ModGlobal::PuedeAbrirArchivo(logoEmpresa);
    // 8. The workstation's earlier row of the document.
    const QString usuario = ModGlobal::gSeccionIni;
    Sentencia([&] {
        m_db.gCnn().Execute(
            QStringLiteral("DELETE FROM AUX_MV_CPTEQR WHERE TC = ? AND IDCOMPROBANTE = ? AND USUARIO = ?"),
            {Valor(tc), Valor(doc.IdComprobante), Valor(usuario)});
    });
    // 9. to 12. The row.
    QByteArray qr(""), agencia("");
    if (!resultado.trimmed().isEmpty()) {
        qr = bytesDe(archivo);
        agencia = bytesDe(logoAgencia);
    }
    if (!archivo.isEmpty())
        QFile::remove(archivo);
    const QString muestra = hayLogo ? PosicionLogo : QStringLiteral("NO");
    const bool cargaLogo =
        hayLogo && muestra.trimmed().compare(QLatin1String("NO"), Qt::CaseInsensitive) != 0;
    const Valor empresa = cargaLogo ? Valor(bytesDe(logoEmpresa)) : Valor::Null();
    Sentencia([&] {
        m_db.gCnn().Execute(
            QStringLiteral("INSERT INTO AUX_MV_CPTEQR (Usuario, TC, IdComprobante, muestra_logo, "
                           "QR_AFIP, IMG_AFIP, LOGO_EMPRESA) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {Valor(usuario), Valor(tc), Valor(doc.IdComprobante), Valor(muestra), Valor(qr), Valor(agencia),
             empresa});
    });
}

std::unique_ptr<ComponenteQR> GeneracionAuxiliar::CreaComponenteQR()
{
    return crearComponenteQR();
}

} // namespace PrintWork
