// A reception's files and model quote: the files attached to it (added with the file dialog,
// removed from the list, opened through the program's check of what may be opened) and the list
// that shows them, rebuilt from the form's list or, when it holds none, from the reception's stored
// rows; and the lines and observations of a model quote (point of sale 9900) copied in.
#include "reception/formulario/estado_recepcion.h"

#include "db/db_dll.h"
#include "platform/estado_global.h"
#include "platform/trampa.h"
#include "platform/ui/botones_vb.h"
#include "platform/ui/dialogos.h"

namespace Recepcion {

namespace {

KD_GLOBAL(AbridorDocumento, g_abridorDocumento);
constexpr const char *GanchoAbridorDocumento = "Recepcion::abridorDocumento";
KD_GANCHO(GanchoAbridorDocumento, [] { return bool(g_abridorDocumento); });

// The first stored observation of that kind of the quote, or an empty text.
QString observacionDe(const QString &clave, const char *tipo)
{
    auto rs = gDB_Dll().gCnn().Execute(
        QStringLiteral("SELECT OBSERVACION FROM V_MV_CPTE_OBSERV WHERE TC = 'PR' AND IDCOMPROBANTE = ? AND "
                       "TIPO_OBS = ? ORDER BY ID"),
        {Valor(clave), Valor(QString::fromLatin1(tipo))});
    return rs && !rs->Eof() ? rs->Fields(0).Value().textoNoNulo() : QString();
}

} // namespace

AbridorDocumento fijarAbridorDocumento(AbridorDocumento abridor)
{
    std::swap(abridor, g_abridorDocumento);
    return abridor;
}

bool AbreDocumento(const QString &ruta)
{
    if (g_abridorDocumento)
        return g_abridorDocumento(ruta, ruta);
    EstadoGlobal::faltaGancho(GanchoAbridorDocumento);
    return false;
}

void EstadoRecepcion::CmdSeleccionar_Click()
{
    const QString clave = ConsultaComprobanteRecepcion(
        QStringLiteral("PR"), Condicion(QStringLiteral(" substring(idcomprobante,1,4) = '9900'")));
    if (clave.trimmed().isEmpty())
        return;
    ClsCmnCptes::ArgumentosCarga a;
    a.TC = QStringLiteral("PR");
    a.SucNroLetra = clave;
    a.IdComplemento = QStringLiteral("0");
    a.MSFlexGrid1 = &MSFlexGrid1;
    a.MSFlexGrid2 = &MSFlexGrid2;
    a.MSFlexGrid3 = &MSFlexGrid3;
    mCmnCptes().AsignarDatosComprobante(a);
    TxtObsEnc = observacionDe(clave.trimmed(), "EN");
    TxtObsPP = observacionDe(clave.trimmed(), "PP");
    RefrescaTotales();
}

void EstadoRecepcion::TbarDoc_ButtonClick(int Index, const QString &Seleccionado)
{
    ModGlobal::Trampa t(QStringLiteral("TbarDoc_ButtonClick"));
    QString clave;
    t.paso([&] {
        clave = Texto(QStringLiteral("SUCURSAL")).trimmed() + Texto(QStringLiteral("NUMERO")).trimmed() +
                Texto(QStringLiteral("LETRA")).trimmed();
    });
    if (t.abandonada())
        return;
    const QString complemento = QStringLiteral("0");
    if (Index == 1) {
        t.paso([&] {
            const std::optional<QString> archivo = Dialogos::AbrirArchivo(
                QStringLiteral("Buscar Archivos"), QStringLiteral("Todos los archivos (*)"), QString());
            if (archivo && !archivo->trimmed().isEmpty())
                mDocumentos << *archivo;
        });
        t.paso([&] { CargarComprobantesRelacionados(QStringLiteral("D3"), clave, complemento); });
    } else if (Index == 2) {
        t.paso([&] {
            if (Seleccionado.trimmed().isEmpty())
                return;
            for (QString &d : mDocumentos)
                if (d.trimmed().compare(Seleccionado.trimmed(), Qt::CaseInsensitive) == 0) {
                    d.clear();
                    break;
                }
        });
        t.paso([&] { AsignarColumnasDetalle(QStringLiteral("d3")); });
        t.paso([&] { CargarComprobantesRelacionados(QStringLiteral("d3"), clave, complemento); });
    } else if (Index == 3) {
        t.paso([&] {
            const QString ruta = Seleccionado.trimmed();
            if (ruta.isEmpty())
                return;
            AbreDocumento(ruta);
        });
    }
}

void EstadoRecepcion::CargarComprobantesRelacionados(const QString &Tipo, const QString &SucNroLetra,
                                                     const QString &IdComplemento)
{
    ModGlobal::Trampa t{QString()};
    ListView1Items.clear();
    if (Tipo.compare(QLatin1String("D3"), Qt::CaseInsensitive) != 0 &&
        Tipo.compare(QLatin1String("DC"), Qt::CaseInsensitive) != 0)
        return;
    // A path is listed once, and only when the desktop gives it an icon.
    const auto listar = [this](const QString &ruta) {
        const QString d = ruta.trimmed();
        if (!d.isEmpty() && !ListView1Items.contains(d) && m_ventana.TieneIcono(d))
            ListView1Items << d;
    };
    if (mDocumentos.size() > 1) {
        for (const QString &d : mDocumentos)
            t.paso([&] { listar(d); });
        return;
    }
    // Only the empty element: the reception's own stored files.
    t.paso([&] {
        ADODB::Recordset rs;
        QString sql =
            QStringLiteral("SELECT Documento FROM V_MV_CpteDoc WHERE TC = 'REC' AND IDCOMPROBANTE = ? AND "
                           "IDCOMPLEMENTO = ? ORDER BY ID");
        gDB_Dll().AbrirRecordsetConParametros(
            sql, rs, {Valor(SucNroLetra.trimmed()), Valor(IdComplemento.trimmed().toLongLong())});
        mDocumentos = QStringList{QString()};
        mDocumentosGuardados.clear();
        for (; rs.State() == ADODB::adStateOpen && !rs.Eof(); rs.MoveNext()) {
            const QString d = rs.Fields(0).Value().textoNoNulo().trimmed();
            mDocumentos << d;
            if (!d.isEmpty() && !mDocumentosGuardados.contains(d))
                mDocumentosGuardados << d;
            listar(d);
        }
        gDB_Dll().CierraRecordset(rs);
    });
}

} // namespace Recepcion
