// The pending-differences form's lines: the totals, their difference and the balancing VAT line 12.
#include "accounting/formulario/frmasientondproncpe.h"

#include "controls/barrautiljix.h"
#include "document/contabilidad/ast_cuentasiva.h"
#include "platform/tozijix2.h"

namespace Contabilidad {

void FrmAsientoNDPRoNCPE::txtfields_Change(int)
{
    Moneda debe, haber;
    for (const CampoNCPE &c : txtfields) {
        const QString &d = c.DataField;
        if (d.compare(QLatin1String("Motivo"), Qt::CaseInsensitive) == 0 || d.size() < 2)
            continue;
        const bool esDebe = d.endsWith(u'D', Qt::CaseInsensitive);
        const bool esHaber = d.endsWith(u'H', Qt::CaseInsensitive);
        if (!esDebe && !esHaber)
            continue;
        const int cuenta = Indice(d.left(d.size() - 1));
        if (cuenta < 0 || txtfields[std::size_t(cuenta)].Text.trimmed().isEmpty())
            continue;
        (esDebe ? debe : haber) += importe(c.Text);
    }
    LblTotalDebe = dinero(debe);
    LblTotalHaber = dinero(haber);
    UtilJix1.GrabarEnabled(LblTotalDebe == LblTotalHaber);
    lblDif = dinero(importe(LblTotalDebe) - importe(LblTotalHaber));
    const Moneda dif = importe(lblDif);
    lblDifForeColor = dif < Moneda() ? ColorRojo : (dif > Moneda() ? ColorAzul : ColorNegro);
}

void FrmAsientoNDPRoNCPE::txtfields_LostFocus(int Index)
{
    CampoNCPE &c = txtfields[std::size_t(Index)];
    if (c.Enabled)
        c.BackColor = ColorBlanco;
    const QString d = dinero(importe(LblTotalDebe) - importe(LblTotalHaber));
    if (!(importe(d) > Moneda()))
        return;
    const int doce = Indice(QStringLiteral("12"));
    if (txtfields[std::size_t(doce)].Text.trimmed().isEmpty()) {
        if (CondIVA.isEmpty())
            CondIVA = QStringLiteral("   1");
        QString iva, iva2, interno, descuento, percIva, percIB, percGan, itc;
        ast::CuentaIVACF(std::int16_t(ToziJix2::TextoAEntero(CondIVA)), iva, iva2, interno, descuento,
                         percIva, percIB, percGan, QString(), itc);
        PonerTexto(doce, iva.trimmed());
    }
    // The difference again from the totals as they stand now (line 12's earlier credit counted in
    // them), so an amount already there is replaced, not balanced.
    PonerTexto(Indice(QStringLiteral("12H")), dinero(importe(LblTotalDebe) - importe(LblTotalHaber)));
}

} // namespace Contabilidad
