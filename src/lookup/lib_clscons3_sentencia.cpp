// The query assembly of a lookup: a caller's SELECT, or a bare table name turned into a query from
// the table's mask in the query mask file or from the table's own columns.
#include "lookup/lib_clscons3.h"

#include "db/db_dll.h"
#include "lookup/mascaras.h"
#include "platform/textos.h"
#include "platform/trampa.h"
#include "platform/ui/dialogos.h"
#include "util/ajustes.h"

namespace {

bool contiene(const QString &texto, const QString &buscado)
{
    return texto.contains(buscado, Qt::CaseInsensitive);
}

using Textos::igual;

// " WHERE " in front of a condition that is not blank.
QString conWhere(const QString &condicion)
{
    return condicion.trimmed().isEmpty() ? condicion : QStringLiteral(" WHERE ") + condicion;
}

// Fields a table lists in column mode only as time stamps and keys.
bool esCampoDeControl(const QString &campo)
{
    return igual(campo, "ID") || igual(campo, "FECHAHORA_MODIFICACION") ||
           igual(campo, "FECHAHORA_GRABACION");
}

bool esCampoDescriptivo(const QString &campo)
{
    return igual(campo, "DESCRIPCION") || igual(campo, "NOMBRE") || igual(campo, "DETALLE");
}

} // namespace

int Lib_ClsCons3::LimiteFilas()
{
    int n = 0;
    try {
        n = Valor(Valor::Val(Ajustes::leer(QStringLiteral("TopConsArt"), QStringLiteral("DATOS"),
                                           QStringLiteral(" "))))
                .CLng();
    } catch (const ErrorVB &) {
        n = 0; // beyond a whole number: no limit given
    }
    return n == 0 ? 1000 : n;
}

bool Lib_ClsCons3::ArmaSentenciaConsulta(QString &sql, QString &Where, QString &CampoBusqueda,
                                         const QString &SentenciaOpcional)
{
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("ArmaSentenciaConsulta"));

    t.paso([&] {
        if (Where.trimmed().size() > 1 && !Where.startsWith(u'('))
            Where = QStringLiteral(" (") + Where + QStringLiteral(") ");
    });
    int n = 1000;
    t.paso([&] { n = LimiteFilas(); });
    const QString top = QStringLiteral("SELECT TOP ") + QString::number(n) + u' ';

    // SELECT mode: the caller's query with the articles view and the caller's condition.
    if (contiene(sql, QStringLiteral("SELECT"))) {
        t.paso([&] {
            if (contiene(sql, QStringLiteral("V_MA_ARTICULOS")))
                sql.replace(QStringLiteral("V_MA_ARTICULOS"), QStringLiteral("VT_MA_ARTICULOS"),
                            Qt::CaseInsensitive);
        });
        t.paso([&] {
            if (!Where.trimmed().isEmpty()) {
                if (!contiene(Where, QStringLiteral("WHERE")))
                    Where = QStringLiteral(" WHERE ") + Where;
                sql += Where;
            }
        });
        return true;
    }

    // Mask mode: the first mask of the table in the mask file. Without a file, or without a mask
    // of the table, the table's own columns are taken (column mode).
    if (gUsarMascarasConsultas) {
        std::optional<ModGlobal::MascaraConsulta> mascara;
        t.paso([&] { mascara = ModGlobal::BuscaMascaraConsulta(gRutaMascaraConsultas, sql.trimmed()); });
        if (mascara) {
            QString tabla = mascara->Tabla;
            QString columnas;
            QString condicion;
            bool detenida = false;
            t.paso([&] {
                columnas = mascara->Campos.replace(u'|', u',').trimmed();
                if (columnas.startsWith(u','))
                    columnas.remove(0, 1);
                if (columnas.endsWith(u','))
                    columnas.chop(1);
                if (columnas.trimmed().isEmpty())
                    columnas = QStringLiteral("*");
            });
            t.paso([&] {
                // A mask whose SQL could change the statement is refused like one without a search
                // column.
                const QString rechazo = ModGlobal::RechazoDeMascara(*mascara, columnas);
                if (rechazo.isEmpty() && (!CampoBusqueda.isEmpty() || columnas.contains(u',')))
                    return;
                Dialogos::MsgBox(rechazo.isEmpty() ? ModGlobal::MensajeMascaraNoValida : rechazo,
                                 vbInformation, QStringLiteral("Aviso al operador"));
                detenida = true;
            });
            if (detenida)
                return false;
            t.paso([&] {
                if (CampoBusqueda.isEmpty())
                    CampoBusqueda = columnas.left(columnas.indexOf(u','));
            });
            t.paso([&] {
                condicion = mascara->Condicion;
                if (condicion.trimmed().isEmpty() && !Where.trimmed().isEmpty())
                    condicion = Where;
            });
            t.paso([&] {
                QString porDefecto;
                if (igual(tabla, "VT_PROVEEDORES") || igual(tabla, "VT_CLIENTES")) {
                    porDefecto = QStringLiteral("Dada_De_Baja = 0");
                } else if (igual(tabla, "V_MA_ARTICULOS")) {
                    tabla = QStringLiteral("VT_MA_ARTICULOS");
                    porDefecto = QStringLiteral("SUSPENDIDO = 0");
                }
                if (!porDefecto.isEmpty() && condicion.trimmed().isEmpty())
                    condicion = porDefecto;
            });
            t.paso([&] {
                if (!CampoBusqueda.isEmpty())
                    sql = top + columnas + QStringLiteral(" FROM ") + tabla +
                          QStringLiteral("  with(nolock) ") + conWhere(condicion) +
                          QStringLiteral(" ORDER BY ") + CampoBusqueda;
                else
                    sql = top + columnas + QStringLiteral(" FROM ") + tabla +
                          QStringLiteral(" with(nolock) ") + conWhere(condicion);
            });
            return true;
        }
    }

    // Column mode.
    if (!SentenciaOpcional.isEmpty()) {
        sql = SentenciaOpcional;
        return true;
    }
    QString columnas;
    t.paso([&] {
        if (igual(sql, "V_TA_Unidad")) {
            columnas = QStringLiteral("Descripcion,IdUnidad,");
            CampoBusqueda = QStringLiteral("IdUnidad");
        } else if (igual(sql, "V_TA_DEPOSITO")) {
            columnas = QStringLiteral("Descripcion,Unidad,IdDeposito,");
            CampoBusqueda = QStringLiteral("IdDeposito");
        } else if (igual(sql, "V_TA_STATUS")) {
            columnas = QStringLiteral("Descripcion,Tipo,CodigoEstado,");
            CampoBusqueda = QStringLiteral("CodigoEstado");
        } else {
            // Each field goes in front of the list; the search column ends as the last description
            // field, or else the first field listed.
            const bool conControl = igual(sql, "v_mv_mutuales") || igual(sql, "V_MV_TROPA_STOCK");
            ADODB::Recordset rs;
            QString consulta = QStringLiteral("select top 1 * from ") + sql;
            gDB_Dll().AbrirRecordset(consulta, rs, nullptr, ADODB::adOpenForwardOnly, ADODB::adLockReadOnly,
                                     -1, true);
            const int campos = rs.State() == ADODB::adStateClosed ? 0 : rs.FieldCount();
            for (int i = 0; i < campos; ++i) {
                const QString campo = rs.Fields(i).Name();
                if (esCampoDeControl(campo)) {
                    if (conControl) {
                        columnas = campo + u',' + columnas;
                        CampoBusqueda = campo;
                    }
                } else if (esCampoDescriptivo(campo)) {
                    columnas = campo + u',' + columnas;
                    CampoBusqueda = campo;
                } else {
                    if (columnas.trimmed().isEmpty())
                        CampoBusqueda = campo;
                    columnas = campo + u',' + columnas;
                }
            }
            gDB_Dll().CierraRecordset(rs);
        }
    });
    t.paso([&] {
        if (columnas.trimmed().isEmpty())
            columnas = QStringLiteral(" * ");
        else
            columnas.chop(1);
    });
    t.paso([&] {
        const QString condicion = u' ' + Where;
        sql = top + columnas + QStringLiteral(" FROM ") + sql + conWhere(condicion) +
              QStringLiteral(" ORDER BY ") + CampoBusqueda;
    });
    return true;
}
