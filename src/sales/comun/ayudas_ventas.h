#pragma once
// Small helpers the sales sources share: comparing codes without regard to case, the text of a form
// field or of a column, the SQL value of a text, and the constants of the messages and grids.

#include "db/db_dll.h"
#include "document/contabilidad/ast_equivalencia.h"
#include "document/grilla/columnas_grilla.h"
#include "document/grilla/grilla_flex.h"
#include "platform/ado/ado.h"
#include "platform/color_vb.h"
#include "platform/errorvb.h"
#include "platform/moneda.h"
#include "platform/regional.h"
#include "platform/textos.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"
#include "platform/valor.h"
#include "sales/comun/frmmvvadoza_estado.h"
#include "sales/comun/soporte_validacion.h"
#include "startup/configuracion.h"
#include "util/formato.h"
#include "util/soporte.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <QRegularExpression>
#include <QString>

namespace AyudasVentas {

inline const QString CR = QStringLiteral("\r");
inline const QString CRLF = QStringLiteral("\r\n");

// The type marks DB_Dll::SQLValue takes: a quoted text, a number.
inline const QString Texto = QStringLiteral("'");
inline const QString Numero = QStringLiteral("@");

inline constexpr ColorVB Blanco = 0xFFFFFF;
inline constexpr ColorVB Negro = 0;

inline const QString DestinoFiscal = QStringLiteral("Destino: Controlador Fiscal:");
inline const QString ExentoLey = QStringLiteral("EXENTO LEY");

// Codes compared whatever the letter case, trimmed or with their spaces (platform/textos.h).
using Textos::igual;
using Textos::igualesRecortados;
using Textos::igualRecortado;

// The value is one of the codes, whatever the letter case (spaces count).
inline bool unoDe(const QString &valor, std::initializer_list<const char *> codigos)
{
    for (const char *c : codigos)
        if (valor.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The value, trimmed, is one of the codes, whatever the letter case.
using Textos::unoDeRecortado;

// A text read as an amount.
inline Moneda importe(const QString &texto)
{
    return ToziJix2::TextoAImporte(texto);
}

// A number with zeros on the left up to the width (a minus sign goes before them).
inline QString conCeros(qint64 n, int digitos)
{
    const QString cifras = QString::number(n < 0 ? -n : n).rightJustified(digitos, QLatin1Char('0'));
    return n < 0 ? QStringLiteral("-") + cifras : cifras;
}

// An amount as the text of a value.
inline QString textoImporte(const Moneda &m)
{
    return Valor(m).texto();
}

// An amount with the currency's decimals and no thousands separator.
inline QString formateado(Moneda m)
{
    return ModGlobal::FmtMoneda(Valor(m), -1, false);
}

// An amount proposed in a box the operator may type over: two decimals and no thousands separator,
// so that the box's own reading takes it back unchanged ("154202,40").
inline QString importeEditable(Moneda m)
{
    return ModGlobal::FmtMoneda(Valor(m), 2, false);
}

// An amount rounded to the currency's decimals.
inline Moneda redondeado(Moneda m)
{
    return ToziJix2::TextoAMoneda(ModGlobal::FmtMoneda(Valor(m), -1, false));
}

inline Moneda absoluto(Moneda m)
{
    return m < Moneda() ? -m : m;
}

// The date a box's text holds; none outside the years 1900 to 9999 (such a text is no date).
inline std::optional<QDateTime> fechaEnRango(const QString &texto)
{
    const std::optional<QDateTime> f = Regional::leerFecha(texto.trimmed());
    if (!f || !f->isValid() || f->date().year() < 1900 || f->date().year() > 9999)
        return std::nullopt;
    return f;
}

// A text that reads as a number: digits with one decimal point or comma, and a sign.
inline bool numerico(const QString &texto)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)\\s*$"));
    return numero.match(texto).hasMatch() && ToziJix2::EsNumerico(Valor(texto));
}

// The text of a column of the current row; empty for a null.
inline QString textoColumna(ADODB::Recordset &rs, const char *campo)
{
    return ToziJix2::ValorNoNulo(rs.Fields(QString::fromLatin1(campo)).Value()).textoNoNulo();
}

inline QString textoColumna(ADODB::Recordset &rs, const QString &campo)
{
    return ToziJix2::ValorNoNulo(rs.Fields(campo).Value()).textoNoNulo();
}

// The text of a column of the current row as the value gives it; empty for a null.
inline QString textoValorColumna(ADODB::Recordset &rs, const QString &nombre)
{
    return ToziJix2::ValorNoNulo(rs.Fields(nombre).Value()).texto();
}
inline QString textoValorColumna(ADODB::Recordset &rs, const char *campo)
{
    return textoValorColumna(rs, QString::fromLatin1(campo));
}

// The value of a column of the current row, as it is.
inline Valor valorColumna(ADODB::Recordset &rs, const char *nombre)
{
    return rs.Fields(QLatin1String(nombre)).Value();
}

// The text of a column of the current row read without the null check of ToziJix2.
inline QString campoDe(ADODB::Recordset &rs, const char *campo)
{
    return rs.Fields(QLatin1String(campo)).Value().textoNoNulo();
}

inline bool abierto(const ADODB::Recordset &rs)
{
    return rs.State() == ADODB::adStateOpen;
}

// The text of a field of the form; empty when the form has no such field.
inline QString textoCampo(const Ventas::EstadoVentas &f, const QString &dataField)
{
    const int i = f.IndiceCampo(dataField);
    return i < 0 ? QString() : f.txtfields[std::size_t(i)].Text;
}
inline QString textoCampo(const Ventas::EstadoVentas &f, const char *dataField)
{
    return textoCampo(f, QString(QLatin1String(dataField)));
}

// A document of letter E (export) carries no VAT: its article line's rate is 0, as its totals and its
// print have none. A row out of the grid or without a code is left alone.
inline void SinIvaDeExportacion(const Ventas::EstadoVentas &f, GrillaFlex &g, int fila)
{
    if (fila < 1 || fila >= g.Rows() || g.TextMatrix(fila, ColArticulo::Codigo).trimmed().isEmpty())
        return;
    if (textoCampo(f, "LETRA").trimmed().compare(u"E", Qt::CaseInsensitive) == 0)
        g.setTextMatrix(fila, ColArticulo::TasaIVA, QStringLiteral("0"));
}

// The text of a field of the form, which must exist.
inline QString &textoExigido(Ventas::EstadoVentas &f, const QString &dataField)
{
    const int i = f.IndiceCampo(dataField);
    if (i < 0)
        throw ErrorVB(340,
                      QStringLiteral("El elemento %1 de la matriz de controles no existe").arg(dataField));
    return f.txtfields[std::size_t(i)].Text;
}
inline QString &textoExigido(Ventas::EstadoVentas &f, const char *dataField)
{
    return textoExigido(f, QString(QLatin1String(dataField)));
}

// The text of a cell of a grid.
inline QString celda(const GrillaFlex &g, int fila, int col)
{
    return g.TextMatrix(fila, col);
}

// Adds a statement to a script's list of lines, closed by an empty line.
inline void agrega(QStringList &lista, const QString &sentencia)
{
    if (lista.isEmpty())
        lista << QString();
    lista.last() = sentencia;
    lista << QString();
}

// A text value to bind: the word NULL (any case) alone stands for Null, as the save's text rows
// always read it.
inline Valor valorTexto(const QString &texto)
{
    if (texto.size() == 4 && texto.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return Valor::Null();
    return Valor(texto);
}

// Adds a statement to a save script in its free place, closed by an empty one.
inline void agrega(ADODB::Guion &guion, ADODB::Sentencia sentencia)
{
    if (guion.isEmpty())
        guion << ADODB::Sentencia{};
    guion.last() = std::move(sentencia);
    guion << ADODB::Sentencia{};
}
// A save's script takes statements with their values, never SQL text.
inline void agrega(ADODB::Guion &guion, const QString &texto) = delete;
inline void agrega(ADODB::Guion &guion, const char *texto) = delete;

// The form is modifying a saved document (a delivery note, an order, an invoice or a receipt).
inline bool enModificacion(const Ventas::BanderasLanzamiento &f)
{
    return f.mModificacionRemitos || f.mModificacionPedidos || f.mModificacionFacturas ||
           f.mModificacionRecepcion;
}

// The entry type of a document type: that of its accounting equivalent, when it has one.
inline QString tipoAsiento(const QString &tc)
{
    const QString equivalente = ast::ObtieneEquivalenciaContable(tc);
    return ToziJix2::CodigoTipoComprobante(equivalente.isEmpty() ? tc : equivalente);
}

// Runs a step; an error it raises is let go.
inline void seguir(const std::function<void()> &paso)
{
    try {
        paso();
    } catch (const ErrorVB &) {
        // As said above: the caller goes on past the step's error.
    }
}

// A trap that lets every error go, for the routine named.
inline ModGlobal::TrampaErrores trampaIgnorando(const char *rutina)
{
    return ModGlobal::TrampaErrores::ignorandoErrores(QString::fromLatin1(rutina));
}

} // namespace AyudasVentas
