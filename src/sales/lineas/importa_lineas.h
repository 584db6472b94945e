#pragma once
// The article lines of a sales document read from a text file: one file line per article line, each
// entered through the articles grid's own cell editor as if it had been typed (the code first, which
// looks the article up, fills and prices the line, then the quantity). The file's layout comes from
// the setting "ImportaMov"; the file is Windows-1252 text whose lines end in CR LF or CR.
//
//   Ventas::ImportaLineas imp(area);                  // area: the sales form's line area
//   imp.FNTC = [&] { return form.FNTC(); };
//   imp.importar();  // confirmation, file dialog, the lines, "Proceso Completado!"
//
// The lines already in the grid stay; each imported line starts in the empty last row. A code the
// line entry refuses leaves its texts in that row for the next file line. Fields are cleaned
// (LimpiaTexto) and reach the database only through the line entry's own bound look-ups.

#include "document/grilla/area_lineas.h"
#include "platform/ado/ado.h"
#include "platform/moneda.h"

#include <functional>
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Stock {

// One of the seven layouts: its text (the setting's value), the order of its fields ("CDC" code,
// description, quantity; "CC" code, quantity; "C" code only; "CCD" quantity, code, description) and
// the field separator (empty in the code-only layout).
struct FormatoImportacion {
    QString texto;
    QString orden;
    QString separador;
};

// The layout of a value of "ImportaMov", compared without regard to case; an empty value or one that
// names no layout gives the first (code, description, quantity separated by TAB).
FormatoImportacion ObtieneFormatoImportacion(const QString &ImportaMov);

} // namespace Stock

namespace Ventas {

// The lines of a Windows-1252 text: each ends at CR LF or at CR; a last line without an end counts.
QStringList LineasDeTexto(const QByteArray &contenido);

class ImportaLineas {
public:
    explicit ImportaLineas(AreaLineas &area);

    // ---- Seams ------------------------------------------------------------------------------------
    // The layout; unset: from the setting "ImportaMov" of the program's settings.
    std::function<Stock::FormatoImportacion()> ObtieneFormatoImportacion;
    // The article of a code (ModGlobal.BuscaArticuloPorCodigo): true with its V_MA_ARTICULOS row in
    // rs, and in Cantidad the quantity or weight the code itself carries (0 when none). Unset: the
    // document core's look-up of every code form (prefixes, bar codes, scale labels).
    std::function<bool(const QString &Codigo, ADODB::Recordset &rs, double &Cantidad, const QString &tc)>
        BuscaArticuloPorCodigo;
    // The base code of the document type (FrmMvVadoza.FNTC).
    std::function<QString()> FNTC;
    // Pending events of the form run (after each line).
    std::function<void()> EventosPendientes;

    // FrmMvVadoza.importar.
    void importar();

private:
    // One file line into the entry row.
    void linea(const Stock::FormatoImportacion &f, const QString &texto);

    AreaLineas &m_area;
};

} // namespace Ventas
