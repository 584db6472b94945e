// The report of the viewer's selected document through the print layer's hooks, and its list as
// the spreadsheet export reads it.
#include "viewer/impresion_visor.h"

#include "db/db_dll.h"
#include "db/modglobal_sesion.h"
#include "messaging/mail/carpeta_envio.h"
#include "messaging/mail/email_aux.h"
#include "platform/estado_global.h"
#include "platform/textos.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"
#include "startup/configuracion.h"
#include "util/errores.h"
#include "util/modelo_listview.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Visor {

namespace {

// Each hook here has a slot for the installed routine, a name, and a test that tells whether the
// slot is filled. The name constant serves both the registration and the faltaGancho call, so the
// two cannot drift apart.
KD_GLOBAL(RutinaGeneraAuxiliarVisor, g_generaAuxiliarVisor);
constexpr const char *GanchoGeneraAuxiliarVisor = "Visor::GeneraAuxiliarComprobante";
KD_GANCHO(GanchoGeneraAuxiliarVisor, [] { return bool(g_generaAuxiliarVisor); });
KD_GLOBAL(RutinaGeneraAuxiliarReciboVisor, g_generaAuxiliarReciboVisor);
constexpr const char *GanchoGeneraAuxiliarReciboVisor = "Visor::GeneraAuxiliarRecibo";
KD_GANCHO(GanchoGeneraAuxiliarReciboVisor, [] { return bool(g_generaAuxiliarReciboVisor); });
KD_GLOBAL(RutinaImprimirVisor, g_imprimirVisor);
constexpr const char *GanchoImprimirVisor = "Visor::ImprimirComprobante";
KD_GANCHO(GanchoImprimirVisor, [] { return bool(g_imprimirVisor); });

KD_GLOBAL(RutinaMailsContactos, g_mailsContactos);
constexpr const char *GanchoMailsContactos = "Visor::ObtieneMailsContactos";
KD_GANCHO(GanchoMailsContactos, [] { return bool(g_mailsContactos); });
KD_GLOBAL(RutinaArchivoPie, g_archivoPie);
constexpr const char *GanchoArchivoPie = "Visor::GeneraArchivoPie";
KD_GANCHO(GanchoArchivoPie, [] { return bool(g_archivoPie); });
KD_GLOBAL(RutinaFrmEnviar, g_frmEnviar);
constexpr const char *GanchoFrmEnviar = "Visor::FrmEnviar";
KD_GANCHO(GanchoFrmEnviar, [] { return bool(g_frmEnviar); });

constexpr int OpcionImpresionVisor = 3;
const QString TituloAvisoMail = QStringLiteral("Aviso");

// The user's name for the sender: the logged-in user's Email_Nombre, else the setting email_de.
QString remitente()
{
    // The setting is read first as the fallback; a missing user row or a blank Email_Nombre leaves
    // it in place.
    QString de = ModGlobal::Cfg(QStringLiteral("email_de")).trimmed();
    const auto rs =
        gDB_Dll().gCnn().Execute(QStringLiteral("SELECT Email_Nombre FROM ta_usuarios WHERE nombre = ?"),
                                 {Valor(ModGlobal::gUsuarioLogeado)});
    if (rs && !rs->Eof()) {
        const QString nombre = rs->Fields(0).Value().textoNoNulo().trimmed();
        if (!nombre.isEmpty())
            de = nombre;
    }
    return de;
}

// Gives an empty text when the type has no row or the query gives no result set.
QString descripcionTipo(const QString &TC)
{
    const auto rs = gDB_Dll().gCnn().Execute(
        QStringLiteral("SELECT Descripcion FROM v_ta_cpte WHERE Codigo = ?"), {Valor(TC)});
    return rs && !rs->Eof() ? rs->Fields(0).Value().textoNoNulo().trimmed() : QString();
}

// The print work table of a listed document and the report values its print takes. A receipt's rows
// and totals are the receipts' own (the documents' fill run knows no receipt layout); false when they
// are incomplete or cannot be made, and the receipt is not printed.
bool preparar(const QString &TC, const QString &IdComprobante, const QString &IdComplemento,
              QStringList &Parametros)
{
    // The identifier has fixed positions: four characters of point of sale, eight of number, one
    // of letter. 000100000012X splits into 0001, 00000012 and X.
    const QString suc = IdComprobante.mid(0, 4), nro = IdComprobante.mid(4, 8),
                  letra = IdComprobante.mid(12, 1);
    // Other types leave Parametros as the caller made it and report true, even when their fill
    // hook is not installed. For the three receipt types the complement is not passed on.
    if (!Textos::unoDeRecortado(TC, {"CB", "CBCT", "CBFP"})) {
        GeneraAuxiliarComprobante(TC, suc, nro, letra, IdComplemento, OpcionImpresionVisor);
        return true;
    }
    // This slot is tested here because it has no public wrapper like the other hooks. Returning
    // false keeps the caller from printing a work table that was never filled for this receipt.
    if (!g_generaAuxiliarReciboVisor) {
        EstadoGlobal::faltaGancho(GanchoGeneraAuxiliarReciboVisor);
        return false;
    }
    return g_generaAuxiliarReciboVisor(TC, suc, nro, letra, Parametros);
}

// The page the send form shows under the message, which the mail carries as it shows: the document
// exported as an HTML page into `ruta`, the footer page at its end. The footer alone when the
// document gave no page.
QString paginaDelCorreo(const QString &TC, const QString &IdComprobante, const QString &IdComplemento,
                        const QString &ruta, const QStringList &Parametros)
{
    // The footer comes first because each early return below falls back on its path. With no
    // footer hook installed, pie stays empty and so does the result.
    QString pie;
    GeneraArchivoPie(pie);
    // Prints from the work table that preparar filled, so it must run after it and with the same
    // Parametros.
    ImprimirComprobante(TC, IdComprobante, IdComplemento, TC, DestinoArchivo, true,
                        ArchivoImpresion{ruta, true}, Parametros);
    QFile documento(ruta), archivoPie(pie);
    // Opening the document also tells whether the driver wrote it: without the hook there is no
    // new file at ruta, and the footer alone is returned.
    if (pie.isEmpty() || !documento.open(QIODevice::ReadOnly) || !archivoPie.open(QIODevice::ReadOnly))
        return pie;
    // Both files are read whole into memory before ruta is written again, since the joined page
    // replaces the file it was read from.
    const QString pagina =
        eMailAux::JuntarEnPagina(QString::fromUtf8(documento.readAll()), QString(),
                                 eMailAux::CuerpoDePagina(QString::fromUtf8(archivoPie.readAll())));
    documento.close();
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
    // leaves the exported page untouched instead of cut short. The reader is closed beforehand
    // because an open handle can block the replacement on Windows.
    QSaveFile salida(ruta);
    if (!salida.open(QIODevice::WriteOnly) || salida.write(pagina.toUtf8()) < 0 || !salida.commit())
        return pie;
    return ruta;
}

} // namespace

// Replaces whatever routine was installed before; an empty function uninstalls it, and later calls
// then report the missing hook. The other fijar functions work the same way.
void fijarGeneraAuxiliarComprobante(RutinaGeneraAuxiliarVisor rutina)
{
    g_generaAuxiliarVisor = std::move(rutina);
}

void fijarImprimirComprobante(RutinaImprimirVisor rutina)
{
    g_imprimirVisor = std::move(rutina);
}

void fijarGeneraAuxiliarRecibo(RutinaGeneraAuxiliarReciboVisor rutina)
{
    g_generaAuxiliarReciboVisor = std::move(rutina);
}

void GeneraAuxiliarComprobante(const QString &TC, const QString &Sucursal, const QString &Numero,
                               const QString &Letra, const QString &Complemento, int Opcion)
{
    if (g_generaAuxiliarVisor)
        g_generaAuxiliarVisor(TC, Sucursal, Numero, Letra, Complemento, Opcion);
    else
        EstadoGlobal::faltaGancho(GanchoGeneraAuxiliarVisor);
}

void ImprimirComprobante(const QString &TC, const QString &IdComprobante, const QString &Complemento,
                         const QString &Variante, std::int16_t Destino, bool PorEmail,
                         const ArchivoImpresion &Archivo, const QStringList &Parametros)
{
    if (g_imprimirVisor)
        g_imprimirVisor(TC, IdComprobante, Complemento, Variante, Destino, PorEmail, Archivo, Parametros);
    else
        EstadoGlobal::faltaGancho(GanchoImprimirVisor);
}

void VerComprobante(const QString &TC, const QString &IdComprobante, const QString &IdComplemento)
{
    // Element 0 is the empty one that the driver expects; a receipt's fill run appends its values
    // after it.
    QStringList parametros{QString()};
    // The fill run must come before the driver, and a false result skips the print.
    if (preparar(TC, IdComprobante, IdComplemento, parametros))
        ImprimirComprobante(TC, IdComprobante, IdComplemento, TC, DestinoPantalla, false, {}, parametros);
}

void fijarObtieneMailsContactos(RutinaMailsContactos rutina)
{
    g_mailsContactos = std::move(rutina);
}

void fijarGeneraArchivoPie(RutinaArchivoPie rutina)
{
    g_archivoPie = std::move(rutina);
}

void fijarFrmEnviar(RutinaFrmEnviar rutina)
{
    g_frmEnviar = std::move(rutina);
}

QString ObtieneMailsContactos(const QString &TC, const QString &Cuenta)
{
    if (g_mailsContactos)
        return g_mailsContactos(TC, Cuenta);
    // Where hooks are not required the call goes on with no recipients, and the form opens with an
    // empty Para box.
    EstadoGlobal::faltaGancho(GanchoMailsContactos);
    return QString();
}

void GeneraArchivoPie(QString &Ruta)
{
    // Ruta is left as the caller passed it when no routine is installed, so callers should start
    // with an empty string, as paginaDelCorreo does.
    if (g_archivoPie)
        g_archivoPie(Ruta);
    else
        EstadoGlobal::faltaGancho(GanchoArchivoPie);
}

void FrmEnviar(FrmEnviarVisor &Formulario)
{
    if (g_frmEnviar)
        g_frmEnviar(Formulario);
    else
        EstadoGlobal::faltaGancho(GanchoFrmEnviar);
}

QString CarpetaEnvioMail()
{
    return Mensajeria::CarpetaEnvio();
}

// Works in a fixed order: the checks, the sending folder, the work table, the attachment, the
// page, and last the form. Each failed check returns before the work table is touched.
void EnviaComprobantePorMail(const QString &TC, const QString &IdComprobante, const QString &Cuenta,
                             const QString &IdComplemento)
{
    const QString cuenta = Cuenta.trimmed();
    // The account becomes part of two file names below, so it is tested before any path is built
    // from it. The trimmed text is what is tested and used.
    if (!Mensajeria::NombraArchivoDeCarpeta(cuenta)) {
        Dialogos::MsgBox(
            QStringLiteral("La cuenta «%1» no puede dar nombre al archivo adjunto del correo.").arg(cuenta),
            vbInformation, TituloAvisoMail);
        return;
    }
    QString formato = ModGlobal::Cfg(QStringLiteral("eMail_formatoadjunto")).trimmed();
    if (formato.isEmpty())
        formato = QStringLiteral("PDF");
    // Only the comparison is done in upper case; formato keeps its spelling and becomes the
    // extension. A setting of Htm sets the html flag and gives a file ending in .Htm.
    const QString mayusculas = formato.toUpper();
    ArchivoImpresion adjunto;
    adjunto.html = mayusculas == u"HTML" || mayusculas == u"HTM";
    if (!adjunto.html && mayusculas != u"PDF") {
        Dialogos::MsgBox(
            QStringLiteral("El formato de adjunto «%1» (eMail_formatoadjunto) no se puede generar: "
                           "use PDF, HTML o HTM.")
                .arg(formato),
            vbInformation, TituloAvisoMail);
        return;
    }
    // Asked once and kept, because the folder is named after the moment: a second call could give
    // another one and separate the attachment from the page.
    const QString carpeta = CarpetaEnvioMail();
    if (carpeta.isEmpty()) {
        Dialogos::MsgBox(QStringLiteral("No se pudo crear la carpeta de envío de correos en ") +
                             eMailAux::CarpetaTemporal(),
                         vbInformation, TituloAvisoMail);
        return;
    }
    // The 1 follows the account directly: account C001 with format pdf gives C0011.pdf.
    adjunto.ruta = QDir(carpeta).filePath(cuenta + QStringLiteral("1.") + formato);
    QStringList parametros{QString()};
    // No message is shown here, since the receipts' fill run has already told the operator why its
    // rows are incomplete.
    if (!preparar(TC, IdComprobante, IdComplemento, parametros))
        return;
    // The same work table is printed twice, here as the attachment and then inside paginaDelCorreo
    // as the page, so nothing may refill it in between.
    ImprimirComprobante(TC, IdComprobante, IdComplemento, TC, DestinoArchivo, true, adjunto, parametros);
    FrmEnviarVisor f;
    f.MostrarAntes = true;
    // The underscore and type keep this name apart from the attachment's, even when both are HTML:
    // C0011.htm and C001_OT.htm. The result may instead be the footer's path, or empty.
    f.ArchivoWeb =
        paginaDelCorreo(TC, IdComprobante, IdComplemento,
                        QDir(carpeta).filePath(cuenta + u'_' + TC + QStringLiteral(".htm")), parametros);
    f.TC = TC;
    f.IdComprobante = IdComprobante;
    f.Cuenta = cuenta;
    f.De = remitente();
    f.Para = ObtieneMailsContactos(TC, cuenta);
    // Type description, one space and the full identifier, such as Factura 000100000012X where the
    // description is Factura.
    f.Asunto = descripcionTipo(TC) + u' ' + IdComprobante;
    f.txtAttach = adjunto.ruta;
    FrmEnviar(f);
}

ModExportarExcel::Lista ListaParaExcel(const ModeloListView &modelo,
                                       const std::function<double(int letras)> &anchoTwips)
{
    ModExportarExcel::Lista lista;
    for (int c = 0; c < modelo.CantidadColumnas(); ++c) {
        const ModeloListView::Columna &col = modelo.columna(c);
        // Positions count from 1, so model column 0 is exported as 1. A width of 0 bypasses
        // anchoTwips, so a conversion that adds a margin cannot make a hidden column visible.
        lista.ColumnHeaders.push_back({col.texto, col.ancho > 0 ? anchoTwips(col.ancho) : 0.0, c + 1});
    }
    for (int f = 0; f < modelo.CantidadFilas(); ++f) {
        ModExportarExcel::FilaLista fila;
        // Column 0 goes into Text and the rest into SubItems, so model column c is found at
        // SubItems index c - 1.
        fila.Text = modelo.texto(f, 0);
        fila.Checked = modelo.fila(f).tildada;
        for (int c = 1; c < modelo.CantidadColumnas(); ++c)
            fila.SubItems << modelo.texto(f, c);
        lista.ListItems.push_back(std::move(fila));
    }
    return lista;
}

} // namespace Visor
