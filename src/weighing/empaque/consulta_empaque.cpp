// The lookups of the packing station's fields (F5 and "Consultar"): the runs, the pieces waiting to
// be packed, the ovine cuts or the deboning articles, and the generic table lookup. The value chosen
// is written into the field and confirmed; every value that enters a read is bound.
#include "db/db_dll.h"
#include "lookup/def_qconsulta.h"
#include "lookup/lib_clscons3.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "startup/configuracion.h"
#include "weighing/empaque/edicion_empaque.h"
#include "weighing/empaque/lectura_empaque.h"

namespace Empaque {

namespace {

// The first row of a read on the main connection, or nothing.
using lectura::texto;

std::shared_ptr<ADODB::Recordset> primeraFila(const QString &sql, const QList<Valor> &valores)
{
    auto rs = lectura::leer(sql, valores);
    if (!rs || rs->Eof())
        return nullptr;
    return rs;
}

// One list lookup of the generic lookup class; the chosen row's `devuelto`, "" when cancelled.
QString buscar(const QString &devuelto, const QString &sql, const QList<Valor> &parametros = {})
{
    Lib_ClsCons3 &c = gLib_ClsCons3();
    c.CampoDevuelto = devuelto;
    c.Parametros = parametros;
    QString busqueda, where;
    c.ConsultaSearch(sql, c.CmpsDevueltos, QString(), busqueda, where);
    return c.ValorDevuelto.textoNoNulo();
}

// The code of an ovine half carcass chosen from the troop stock: its side and its romaneo row's id;
// the stock id alone when either row is missing.
QString piezaOvina(const QString &idStock)
{
    bool ok = false;
    const qlonglong id = idStock.trimmed().toLongLong(&ok);
    if (!ok)
        return idStock;
    const auto s = primeraFila(
        QStringLiteral(
            "SELECT IDTROPA, IDPLANILLA, CATEGORIA, SECUENCIA, LADO FROM V_MV_TROPA_STOCK WHERE ID = ?"),
        {Valor(id)});
    if (!s)
        return idStock;
    const auto r = primeraFila(
        QStringLiteral("SELECT ID FROM V_MV_TROPA_ROMANEO WHERE IDTROPA = ? AND IDPLANILLA = ? "
                       "AND CATEGORIA = ? AND SECUENCIA = ?"),
        {s->Fields(QStringLiteral("IDTROPA")).Value(), s->Fields(QStringLiteral("IDPLANILLA")).Value(),
         s->Fields(QStringLiteral("CATEGORIA")).Value(), s->Fields(QStringLiteral("SECUENCIA")).Value()});
    if (!r)
        return idStock;
    return texto(s, "LADO") + texto(r, "ID").trimmed();
}

} // namespace

void EdicionEmpaque::ConsultaCampo()
{
    if (!ControlActual)
        return; // the cell editor: its tag is always empty
    const QString tag = e.campo(*ControlActual).Tag.trimmed();
    if (tag.isEmpty())
        return;
    auto t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("ConsultaCampo"));
    QString v;
    if (Textos::igual(tag, "V_MV_TROPA_EMPAQUE_CAB")) {
        t.paso([&] {
            v = buscar(QStringLiteral("IDPREPARACION"),
                       QStringLiteral("SELECT IDPREPARACION,CONTROLADOPOR AS EMPAQUE, FECHA_INICIO FROM "
                                      "V_MV_TROPA_EMPAQUE_CAB "));
        });
    } else if (Textos::igual(tag, "PIEZA")) {
        // Each piece is listed first by the code the operator reads into the field (and the
        // romaneo shows): "C" and the number of a quarter, the side and the romaneo row's number of
        // an ovine half.
        t.paso([&] {
            v = buscar(
                QStringLiteral("ID"),
                e.EsOvino
                    ? QStringLiteral(
                          "SELECT LADO + CAST((SELECT MIN(R.ID) FROM V_MV_TROPA_ROMANEO R WHERE R.IDTROPA = "
                          "S.IDTROPA AND R.IDPLANILLA = S.IDPLANILLA AND R.CATEGORIA = S.CATEGORIA AND "
                          "R.SECUENCIA = S.SECUENCIA) AS varchar(12)) AS PIEZA, CATEGORIA, SECUENCIA,LADO, "
                          "KG,FECHA, IDTROPA, IDPLANILLA, ID FROM "
                          "V_MV_TROPA_STOCK S WHERE (NROREMITO = '' OR NROREMITO IS NULL ) and kg > 1 "
                          "and (CATEGORIA = 'BR' OR CATEGORIA = 'CO' OR CATEGORIA = 'CP' OR "
                          "CATEGORIA = 'CR' OR CATEGORIA = 'OV') ORDER BY FECHA DESC")
                    : QStringLiteral("SELECT 'C' + CAST(ID AS varchar(12)) AS PIEZA, IDARTICULO AS "
                                     "CATEGORIA, SECUENCIA, 'C' AS LADO, KG, "
                                     "FECHAELABORACION AS FECHA, IDTROPA, IDPLANILLA, ID FROM "
                                     "V_MV_TROPA_CUARTEODESP WHERE (IDCOMPROBANTE = '' OR IDCOMPROBANTE IS "
                                     "NULL ) and kg > 1 ORDER BY FECHA DESC"));
        });
        if (!v.trimmed().isEmpty()) {
            if (e.EsOvino)
                t.paso([&] { v = piezaOvina(v); });
            else
                v = QStringLiteral("C") + v.trimmed();
        }
    } else if (Textos::igual(tag, "V_MA_ARTICULOS")) {
        e.FilaSeleccionada = false;
        if (e.EsOvino) {
            const QStringList cortes{QStringLiteral("CUARTO DELANTERO                 COD"),
                                     QStringLiteral("CUARTO CENTRAL                   COC"),
                                     QStringLiteral("CUARTO TRASERO                   COT")};
            t.paso([&] {
                if (e.MenuOpciones)
                    v = e.MenuOpciones(QStringLiteral("PRODUCTOS              ."), cortes).right(5).trimmed();
            });
        } else {
            t.paso([&] {
                const QString tipo = ModGlobal::Cfg(QStringLiteral("TipoDesposte"));
                v = buscar(QStringLiteral("idArticulo"),
                           QStringLiteral("SELECT idArticulo,Descripcion FROM V_MA_ARTICULOS WHERE IDTIPO=? "
                                          "AND IDRUBRO=?"),
                           {Valor(ToziJix2::CodigoFormateado(tipo)),
                            Valor(ToziJix2::CodigoFormateado(QStringLiteral("B")))});
            });
        }
    } else {
        QString tabla = tag, descripcion, clave, otra;
        t.paso([&] { Def_QConsulta::ConsultaTabla(tabla, descripcion, clave, otra, true, QString()); });
        v = clave;
    }
    v = v.trimmed();
    if (v.isEmpty() || Textos::igual(tag, "FECHA"))
        return;
    if (Textos::igual(tag, "PIEZA")) {
        e.campo(Campo::Pieza).Text = v;
        t.paso([&] {
            if (e.CmdCargar_Click)
                e.CmdCargar_Click();
        });
        return;
    }
    const Campo c = *ControlActual;
    e.campo(c).Text = v;
    t.paso([&] {
        if (txtfields_KeyDown)
            txtfields_KeyDown(c);
    });
}

} // namespace Empaque
