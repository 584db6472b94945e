#include "viewer/visor_datos.h"

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"
#include "startup/configuracion.h"

#include <QCoreApplication>

namespace Visor {

namespace {

// Runs a query and hands each row to `fila`; a query the database object could not open reads as
// no rows (its failure was handled there).
template <typename F> void porFila(QString sql, F &&fila, const QList<Valor> &valores = {})
{
    DB_Dll &db = gDB_Dll();
    ADODB::Recordset rs;
    db.AbrirRecordsetConParametros(sql, rs, valores);
    if (rs.State() == ADODB::adStateOpen) {
        for (; !rs.Eof(); rs.MoveNext()) {
            if (!fila(rs))
                break;
        }
    }
    db.CierraRecordset(rs);
}

} // namespace

QString CarpetaImagenesREC()
{
    QString carpeta = ModGlobal::Cfg(QStringLiteral("FOLDER_UPLOAD_IMGWS"));
    if (carpeta.trimmed().isEmpty())
        carpeta = ToziJix2::CarpetaConBarra(QCoreApplication::applicationDirPath()) +
                  QStringLiteral("IMAGENES/REC");
    return ToziJix2::CarpetaConBarra(carpeta);
}

QString RutaDocumentos()
{
    QString ruta = ModGlobal::Cfg(QStringLiteral("RutaDocumentos")).trimmed();
    if (ruta.isEmpty()) {
        ModGlobal::GrabaDfg(QStringLiteral("RutaDocumentos"), Valor(QStringLiteral("Documentos\\")),
                            QString(), false, QStringLiteral("DATOS"), true, false);
        ruta = ModGlobal::Cfg(QStringLiteral("RutaDocumentos")).trimmed();
    }
    return ruta;
}

QString RutaImgOTWeb()
{
    return ModGlobal::Cfg(QStringLiteral("RUTA_IMG_OT_WEB"));
}

std::optional<UnidadNegocio> UnidadDelUsuario(const QString &usuario)
{
    std::optional<UnidadNegocio> r;
    porFila(
        QStringLiteral("SELECT TA_USUARIOS.unegocio, V_TA_UNIDADNEGOCIO.descripcion FROM TA_USUARIOS "
                       "INNER JOIN V_TA_UNIDADNEGOCIO ON TA_USUARIOS.unegocio COLLATE Latin1_General_CI_AI = "
                       "V_TA_UNIDADNEGOCIO.codigo COLLATE Latin1_General_CI_AI WHERE TA_USUARIOS.nombre = ?"),
        [&](ADODB::Recordset &rs) {
            const QString codigo = ToziJix2::CodigoFormateado(
                rs.Fields(QStringLiteral("unegocio")).Value().textoNoNulo(), ToziJix2::AnchoCodigo);
            r = UnidadNegocio{codigo,
                              codigo + u' ' + rs.Fields(QStringLiteral("descripcion")).Value().textoNoNulo()};
            return false;
        },
        {Valor(usuario)});
    return r;
}

QStringList OtrasUnidades(const QString &codigoPropio)
{
    QStringList r;
    const QString propio = codigoPropio.trimmed();
    porFila(QStringLiteral("Select * from v_ta_unidadnegocio  with(nolock)  order by codigo"),
            [&](ADODB::Recordset &rs) {
                const QString codigo = rs.Fields(QStringLiteral("Codigo")).Value().textoNoNulo();
                if (codigo.trimmed().compare(propio, Qt::CaseInsensitive) != 0)
                    r << ToziJix2::CodigoFormateado(codigo, ToziJix2::AnchoCodigo) + u' ' +
                             rs.Fields(QStringLiteral("descripcion")).Value().textoNoNulo();
                return true;
            });
    return r;
}

QString CodigoDeEntrada(const QString &entrada)
{
    return entrada.left(4);
}

QStringList EntradasEstados()
{
    QStringList r;
    porFila(QStringLiteral("SELECT * FROM V_TA_STATUS "), [&](ADODB::Recordset &rs) {
        r << rs.Fields(QStringLiteral("CodigoEstado")).Value().textoNoNulo() + QStringLiteral("   -   ") +
                 rs.Fields(QStringLiteral("Descripcion")).Value().textoNoNulo();
        return true;
    });
    return r;
}

} // namespace Visor
