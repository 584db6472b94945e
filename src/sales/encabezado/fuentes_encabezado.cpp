// Advance invoices, the fiscal printer's date and the business unit of the point of sale.
#include "sales/encabezado/fuentes_encabezado.h"

#include "db/db_dll.h"
#include "platform/ado/ado.h"
#include "platform/textos.h"
#include "platform/ui/dialogos.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/soporte_ventas.h"
#include "sales/encabezado/rama_condicion_lista.h"

#include <QDate>

namespace Ventas {

namespace {

QString &textoFuente(EstadoVentas &f, const QString &dataField)
{
    const int i = ToziJix2::IndiceCampo(dataField, f.txtfields);
    if (i < 0)
        throw ErrorVB(9, QStringLiteral("El subíndice está fuera del intervalo"));
    return f.txtfields[std::size_t(i)].Text;
}

} // namespace

void ConsultaFCAnticipos(EstadoVentas &f, EstadoAnticipos &a, const QString &lCliente,
                         const ServiciosFuentesEncabezado &s)
{
    // An advance invoice is never offered advances.
    if (f.FNTC() != u"FC" || f.mEsFacturaAnticipo || !gDB_Dll().gOpenFlag)
        return;
    QString sql = QStringLiteral("SELECT COUNT(idcomprobante) AS Cuantos FROM V_MV_CPTE WHERE Anticipo = 1 "
                                 "AND Cuenta = ? AND (anulada IS NULL OR anulada <> 1)");
    ADODB::Recordset rs;
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(lCliente)});
    const Valor cuantos = rs.Eof() ? Valor() : rs.Fields(QStringLiteral("Cuantos")).Value();
    gDB_Dll().CierraRecordset(rs);
    if (cuantos.textoNoNulo().trimmed().isEmpty() || Valor::Val(cuantos.texto()) <= 0)
        return;

    Dialogos::MsgBox(QStringLiteral("El cliente tiene Facturas de Anticipos sin Aplicar\r"
                                    "Seleccione las que desee aplicar,\r"
                                    "para dejarlas pendientes seleccione cancelar..."),
                     vbInformation, QStringLiteral("Atención"));

    Condicion filtro(QStringLiteral(" (Anticipo = 1) "));
    if (!lCliente.isEmpty())
        filtro.y(Condicion::Igual(QStringLiteral("CUENTA"), Valor(lCliente.trimmed())));
    a.mNroFacturaAnticipo =
        s.ConsultaComprobante ? s.ConsultaComprobante(QStringLiteral("FC/ANTICIPOS"), filtro) : QString();
    a.mImporteFacturaAnticipo.clear();
    if (a.mNroFacturaAnticipo.isEmpty())
        return;
    // The invoice's amount, not that of another type with the same number.
    a.mImporteFacturaAnticipo =
        gDB_Dll()
            .DatosTabla(QStringLiteral("V_MV_CPTE"), a.mNroFacturaAnticipo, QStringLiteral("Importe_S_IVA"),
                        QStringLiteral("IdComprobante"), Valor(8), QStringLiteral("TC = 'FC'"))
            .textoNoNulo();
}

QString FechaDeImpresoraFiscal(const QString &yymmdd)
{
    const QString t = yymmdd.trimmed();
    if (t.size() != 6 || !Textos::todoDigitos(t))
        return QString();
    const QDate d(2000 + t.left(2).toInt(), t.mid(2, 2).toInt(), t.mid(4, 2).toInt());
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

bool PoneFechaFiscal(EstadoVentas &f)
{
    const QString fecha = FechaDeImpresoraFiscal(rtPrnFiscal().ObtieneFechaFiscal());
    if (fecha.isEmpty())
        return false;
    const int i = ToziJix2::IndiceCampo(QStringLiteral("Fecha"), f.txtfields);
    if (i < 0)
        return false;
    f.txtfields[std::size_t(i)].Text = fecha;
    f.txtfields[std::size_t(i)].Enabled = false;
    return true;
}

QString ColumnaSucursalDefecto(const QString &letra)
{
    static const QStringList letras = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                       QStringLiteral("E"), QStringLiteral("M"), QStringLiteral("R"),
                                       QStringLiteral("X")};
    const QString l = letra.trimmed().toUpper();
    return letras.contains(l) ? l + QStringLiteral("_SUC_DEFAULT") : QString();
}

bool CargarDescUnegocio(EstadoVentas &f, QString &LblDescPDV, const QString &PDV,
                        const ServiciosFuentesEncabezado &s)
{
    const auto sinUnidad = [&] {
        LblDescPDV = QStringLiteral("...");
        if (s.MuestraDescPDV)
            s.MuestraDescPDV(LblDescPDV);
        return false;
    };
    if (PDV.isEmpty())
        return sinUnidad();
    QString letra = textoFuente(f, QStringLiteral("LETRA")).trimmed();
    const QString tc = f.FNTC();
    if (letra.isEmpty()) {
        if (tc == u"FC" || tc == u"NC" || tc == u"ND" || tc == u"TKFC")
            letra = QStringLiteral("A");
        else if (tc == u"TK")
            letra = QStringLiteral("X");
    }
    const QString columna = ColumnaSucursalDefecto(letra);
    const QString pdv = PDV.trimmed();
    // Without an open database no type names a default point of sale.
    if (columna.isEmpty() || !Textos::todoDigitos(pdv) || pdv.size() > 9 || !gDB_Dll().gOpenFlag)
        return sinUnidad();

    QString sql = QStringLiteral("SELECT Unegocio FROM V_TA_CPTE WHERE CODIGO = ? AND ") + columna +
                  QStringLiteral(" = ?");
    ADODB::Recordset rs;
    gDB_Dll().AbrirRecordsetConParametros(sql, rs, {Valor(tc), Valor(std::int64_t(pdv.toLongLong()))});
    if (rs.Eof()) {
        gDB_Dll().CierraRecordset(rs);
        return sinUnidad();
    }
    const QString unidad =
        ToziJix2::ValorNoNulo(rs.Fields(QStringLiteral("Unegocio")).Value()).texto().trimmed();
    gDB_Dll().CierraRecordset(rs);
    LblDescPDV = gDB_Dll()
                     .DatosTabla(QStringLiteral("V_TA_UNIDADNEGOCIO"), unidad, QStringLiteral("Descripcion"),
                                 QStringLiteral("Codigo"))
                     .textoNoNulo();
    if (s.MuestraDescPDV)
        s.MuestraDescPDV(LblDescPDV);
    if (s.AsignarNumeroComprobante)
        s.AsignarNumeroComprobante(false);
    return true;
}

} // namespace Ventas
