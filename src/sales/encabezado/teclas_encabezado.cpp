/*
 * Turns key and focus events of the header's text boxes into validation calls and focus moves, and
 * builds the list of last prices. Getting the focus marks a field as pending; the accept key
 * clears the mark once it has validated, so leaving the field afterwards does not validate again.
 * Refusals come back through mHayError in the shared EstadoVentas, which is reset before each
 * validation. The form's callbacks are optional and skipped when unset.
 */
#include "sales/encabezado/teclas_encabezado.h"

#include "document/grilla/columnas_grilla.h"
#include "platform/ado/ado.h"
#include "platform/tozijix2.h"
#include "sales/comun/soporte_ventas.h"

namespace Ventas {

TeclasEncabezado::TeclasEncabezado(EstadoVentas &estado) : m_estado(estado)
{
}

bool TeclasEncabezado::CausesValidation(int Index) const
{
    return Index >= 0 && std::size_t(Index) < m_pendiente.size() && m_pendiente[std::size_t(Index)];
}

void TeclasEncabezado::setCausesValidation(int Index, bool valor)
{
    if (Index < 0)
        return;
    // Grows on demand: marking index 5 in an empty vector makes six entries, with 0 to 4 false.
    if (std::size_t(Index) >= m_pendiente.size())
        m_pendiente.resize(std::size_t(Index) + 1, false);
    m_pendiente[std::size_t(Index)] = valor;
}

QString TeclasEncabezado::texto(int Index) const
{
    return Index >= 0 && std::size_t(Index) < m_estado.txtfields.size()
               ? m_estado.txtfields[std::size_t(Index)].Text
               : QString();
}

void TeclasEncabezado::txtfields_GotFocus(int Index)
{
    setCausesValidation(Index, true);
}

void TeclasEncabezado::txtfields_KeyDown(int Index, std::int16_t &KeyCode, std::int16_t)
{
    if (Index < 0 || std::size_t(Index) >= m_estado.txtfields.size())
        return;
    if (CodigoAnterior)
        CodigoAnterior(texto(Index));
    if (!ToziJix2::EsTeclaAceptar(KeyCode))
        return;
    m_estado.mHayError = false;
    if (CampoValida)
        CampoValida(Index);
    // Cleared even when the field was refused, and only after the call, so a focus event raised
    // inside CampoValida cannot leave the mark set.
    setCausesValidation(Index, false);
    if (m_estado.mHayError)
        return;
    const QString &campo = m_estado.txtfields[std::size_t(Index)].DataField;
    if (campo.compare(QLatin1String("DOCUMENTONUMERO"), Qt::CaseInsensitive) == 0)
        return;
    // An empty account may pass validation without an error, but the focus stays on it.
    if (campo.compare(QLatin1String("CUENTA"), Qt::CaseInsensitive) == 0 && texto(Index).trimmed().isEmpty())
        return;
    if (PasaFoco)
        PasaFoco(Index, KeyCode);
}

void TeclasEncabezado::txtfields_KeyPress(int Index, std::int16_t &KeyAscii)
{
    if (Index < 0 || std::size_t(Index) >= m_estado.txtfields.size())
        return;
    int tecla = KeyAscii;
    if (FiltraTecla) {
        FiltraTecla(Index, tecla);
        // A DataField such as OBSERVACIONES gives OBS and is filtered once; other fields go
        // through the filter a second time.
        const QString prefijo = m_estado.txtfields[std::size_t(Index)].DataField.left(3).trimmed();
        if (prefijo.compare(QLatin1String("OBS"), Qt::CaseInsensitive) != 0)
            FiltraTecla(Index, tecla);
    }
    // The carriage return becomes 0 so that the box receives no character for it.
    if (tecla == 13)
        tecla = 0;
    KeyAscii = std::int16_t(tecla);
}

void TeclasEncabezado::txtfields_Validate(int Index, bool &Cancel)
{
    // Cancel stays false on every path; a refusal shows only in mHayError.
    Cancel = false;
    if (!CausesValidation(Index))
        return;
    // This return and the next keep the mark, so a field left blank, or left before the document
    // has a number, can still be validated at a later exit.
    if (texto(m_estado.IndiceCampo(QStringLiteral("NUMERO"))).trimmed().isEmpty())
        return;
    if (texto(Index).trimmed().isEmpty())
        return;
    // At most once per focus: the focus coming back (a refusal puts it back) marks it again.
    setCausesValidation(Index, false);
    m_estado.mHayError = false;
    if (CampoValida)
        CampoValida(Index);
}

void TeclasEncabezado::txtReparto_KeyDown(std::int16_t &KeyCode, std::int16_t)
{
    if (!ToziJix2::EsTeclaAceptar(KeyCode))
        return;
    m_estado.mHayError = false;
    if (CampoValidaReparto)
        CampoValidaReparto();
    if (!m_estado.mHayError && PasaFocoReparto)
        PasaFocoReparto(KeyCode);
}

void txtEdit3_KeyUp(QString &Tag, const std::function<void()> &busqueda)
{
    Tag = QLatin1String(TagCuentasCajaYBanco);
    try {
        if (busqueda)
            busqueda();
    } catch (...) {
        // The tag goes back before the exception travels on; otherwise the box would keep the cash
        // and bank one.
        Tag = QLatin1String(TagCuentasImputables);
        throw;
    }
    Tag = QLatin1String(TagCuentasImputables);
}

QString CabeceraUltimosPrecios()
{
    return QStringLiteral("Fecha") + QString(15, u' ') + QStringLiteral("TC IdComprobante") +
           QString(15, u' ') + QStringLiteral("Cantidad\tImporte S/IVA");
}

QString ItemUltimosPrecios(const UltimoPrecio &u)
{
    // The amount goes in twice, the second copy 500 blanks after the first.
    return u.Fecha + QString(6, u' ') + u.TC + u' ' + u.IdComprobante + QString(18, u' ') + u.Cantidad +
           QString(19, u' ') + u.Importe + QString(500, u' ') + u.Importe;
}

std::vector<UltimoPrecio> LeeUltimosPrecios(ADODB::Recordset &rs)
{
    std::vector<UltimoPrecio> r;
    // ADO reports -1 when a cursor cannot count its rows; that gives an empty list, as a closed
    // recordset does.
    if (rs.State() != ADODB::adStateOpen || rs.RecordCount() < 1)
        return r;
    rs.MoveFirst();
    while (!rs.Eof()) {
        // Fields are read by position, so a change in the query's column order would silently mix
        // up the values.
        const auto t = [&](int i) { return rs.Fields(i).Value().texto(); };
        r.push_back({t(2), t(0), t(1), t(6), t(7)});
        rs.MoveNext();
    }
    return r;
}

void txtEdit2_Change(bool ultimosDiez, int columna, const QString &texto,
                     const std::vector<UltimoPrecio> &filas, int topEditor, ListaUltimos &lista)
{
    // With the option off the list is left as it was, neither emptied nor hidden.
    if (!ultimosDiez)
        return;
    if (columna != ColArticulo::PrecioUnitario || texto.isEmpty()) {
        lista.items.clear();
        lista.Visible = false;
        return;
    }
    lista.Visible = false;
    lista.items.clear();
    if (filas.empty())
        return;
    lista.items << CabeceraUltimosPrecios();
    for (const UltimoPrecio &u : filas) {
        // Shown only once a row exists, so the heading never appears alone: three rows give four
        // items.
        lista.Visible = true;
        lista.Top = topEditor;
        lista.items << ItemUltimosPrecios(u);
    }
}

bool HayArticulos(const GrillaFlex *grilla)
{
    if (!grilla)
        return false;
    // Starts at row 1, so text in row 0 does not count as an article.
    for (int fila = 1; fila < grilla->Rows(); ++fila)
        if (!grilla->TextMatrix(fila, ColArticulo::Codigo).trimmed().isEmpty())
            return true;
    return false;
}

} // namespace Ventas
