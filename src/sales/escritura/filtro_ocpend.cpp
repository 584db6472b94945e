// The document-number filter FrmFiltroOCPend without its window: loading, activation, Enter's
// zero-filling, the OK checks with the conditions they build, and Cancel.
#include "sales/escritura/aplicaciones_cpte.h"

#include <QRegularExpression>

namespace {

const QString CaptionPedido = QStringLiteral("Ingrese el pedido buscado");

// A box holding a whole number, filled with zeros to the width; any other text as typed.
QString conCeros(const QString &texto, int ancho)
{
    // Blanks around the digits are dropped and longer numbers are not cut: at width 4, " 12 "
    // becomes "0012", "12345" stays whole and "A12" comes back unchanged.
    static const QRegularExpression numero(QStringLiteral("^\\s*([0-9]+)\\s*$"));
    const QRegularExpressionMatch m = numero.match(texto);
    return m.hasMatch() ? m.captured(1).rightJustified(ancho, u'0') : texto;
}

} // namespace

namespace Ventas {

FiltroOCPend::FiltroOCPend()
{
    lblTitulo[0] = QStringLiteral("Tipo de  Comprobante:");
    lblTitulo[1] = QStringLiteral("( FC / ND / TK / TKFC )");
    lblTitulo[4] = QStringLiteral("Numero Comprobante:");
}

void FiltroOCPend::Form_Load()
{
    // A condition left from an earlier use is dropped before the filter is shown again.
    Whr = Condicion();
    if (DesdeVadoza) {
        Caption = CaptionPedido;
        return;
    }
    TxtFields[TC] = QStringLiteral("FC");
    lblTitulo[1] =
        esExportacion ? QStringLiteral("( FC / ND / NC )") : QStringLiteral("( FC / ND / TK / TKFC )");
}

void FiltroOCPend::Form_Activate()
{
    // The caption decides the mode: under any other one the type box is hidden and its text left
    // alone. Under this one each activation puts the type back to "FC", over whatever was typed.
    if (Caption != CaptionComprobanteAplicado) {
        TipoVisible = false;
        return;
    }
    TipoVisible = true;
    TxtFields[TC] = QStringLiteral("FC");
}

void FiltroOCPend::txtFields_Enter(int Index)
{
    if (Index == SUCURSAL)
        TxtFields[SUCURSAL] = conCeros(TxtFields[SUCURSAL], 4);
    else if (Index == NUMERO)
        TxtFields[NUMERO] = conCeros(TxtFields[NUMERO], 8);
}

void FiltroOCPend::cmdOK_Click()
{
    const QString tipo = TxtFields[TC].trimmed();
    // An empty type passes. Otherwise the match is exact after trimming: " FC " is accepted, "fc"
    // is refused. The type never enters Whr, which covers only the three parts of the identifier.
    if (!tipo.isEmpty()) {
        const QStringList validos =
            esExportacion ? QStringList{QStringLiteral("FC"), QStringLiteral("ND"), QStringLiteral("NC")}
                          : QStringList{QStringLiteral("FC"), QStringLiteral("ND"), QStringLiteral("NC"),
                                        QStringLiteral("TK"), QStringLiteral("TKFC")};
        if (!validos.contains(tipo, Qt::CaseSensitive)) {
            (operador ? *operador : operadorSinFormulario())
                .Mensaje(QStringLiteral("TIPO DE COMPROBANTE INCORRECTO\r\nPOSIBLES VALORES\r\n") +
                             validos.join(QStringLiteral(" / ")),
                         vbInformation, QStringLiteral("Atencion"));
            return;
        }
    }
    // Emptied before the letter check, so a refusal for a missing letter leaves no old condition
    // behind.
    Whr = Condicion();
    if (!TxtFields[SUCURSAL].isEmpty() && TxtFields[LETRA].trimmed().isEmpty()) {
        (operador ? *operador : operadorSinFormulario())
            .Mensaje(QStringLiteral("Debe informar la letra"), vbInformation, QStringLiteral("Atencion"));
        return;
    }
    // OK can be pressed without Enter in the boxes, so the zeros are filled in here too; the
    // equalities below compare with fixed-width pieces of the identifier. Boxes "1", "25" and "A"
    // look for "0001", "00000025" and "A", which match 000100000025A.
    txtFields_Enter(SUCURSAL);
    txtFields_Enter(NUMERO);
    struct Parte {
        Campo campo;
        const char *substring;
    };
    const Parte partes[] = {{SUCURSAL, "SUBSTRING(IDCOMPROBANTE,1,4)"},
                            {NUMERO, "SUBSTRING(IDCOMPROBANTE,5,8)"},
                            {LETRA, "SUBSTRING(IDCOMPROBANTE,13,1)"}};
    // A blank box adds no condition, so with all three blank Whr stays empty.
    for (const Parte &p : partes)
        if (!TxtFields[p.campo].trimmed().isEmpty())
            Whr.y(Condicion::Igual(QLatin1String(p.substring), Valor(TxtFields[p.campo])));
    // Reached only when the checks pass; after a refusal the filter stays open for correction.
    Oculto = true;
}

void FiltroOCPend::cmdCancel_Click()
{
    // Whr and Oculto end as after an OK with these three boxes blank; the type box keeps its text.
    Whr = Condicion();
    TxtFields[SUCURSAL].clear();
    TxtFields[NUMERO].clear();
    TxtFields[LETRA].clear();
    Oculto = true;
}

} // namespace Ventas
