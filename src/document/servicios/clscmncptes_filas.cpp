// The grid row helpers: painting rows and columns, looking for a code, repeated codes, fractions.

#include "document/servicios/clscmncptes.h"

#include "document/servicios/clscmncptes_interno.h"
#include "platform/tozijix2.h"
#include "platform/trampa.h"

#include <algorithm>

namespace {

// Two blank texts also match, so a blank key finds a line whose column 0 is blank.
bool mismoCodigo(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// The first line (from row 1, skipping FilaIgnorar) whose column 0 holds the key.
bool repetido(const GrillaFlex &g, const QString &clave, int FilaIgnorar, int &FilaEncontrada)
{
    // FilaEncontrada is written only on a match and otherwise keeps the caller's value. With "A1"
    // in rows 1 and 2, ignoring row 1 gives 2 and ignoring row 2 gives 1.
    for (int r = 1; r < g.Rows(); ++r) {
        if (r == FilaIgnorar)
            continue;
        if (mismoCodigo(g.TextMatrix(r, 0), clave)) {
            FilaEncontrada = r;
            return true;
        }
    }
    return false;
}

} // namespace

void ClsCmnCptes::PintarFila(int Fila, GrillaFlex &grilla, ColorVB Color)
{
    // Painting moves the grid's current cell, so the column is kept here and put back at the end;
    // the current row stays at Fila.
    const int columna = grilla.Col();
    for (int c = 0; c < grilla.Cols(); ++c) {
        grilla.setRow(Fila);
        grilla.setCol(c);
        grilla.setCellBackColor(Color);
    }
    grilla.setCol(columna);
}

// Row 0 is searched too, unlike in repetido, which starts at row 1.
bool ClsCmnCptes::ExisteEnGrid(GrillaFlex &grilla, const QString &idArt)
{
    for (int r = 0; r < grilla.Rows(); ++r)
        if (mismoCodigo(grilla.TextMatrix(r, 0), idArt))
            return true;
    return false;
}

void ClsCmnCptes::PintarColuma(int Columna, GrillaFlex *grilla, int FilaDesde, int FilaHasta, ColorVB Color)
{
    using ClsCmnCptesInterno::exigir;
    ModGlobal::TrampaErrores t = ModGlobal::TrampaErrores::ignorandoErrores(QStringLiteral("PintarColuma"));
    int fila = 0;
    int desde = FilaDesde;
    int hasta = FilaHasta;
    // With a null grilla this step fails with error 91, the trap passes over it and fila stays 0.
    t.paso([&] { fila = exigir(grilla).Row(); });
    // -1 stands for the first or the last row: in a grid of 10 rows, -1 and -1 give 0 to 9, while
    // 3 and 20 are cut to 3 to 9 further down.
    t.paso([&] {
        if (desde == -1)
            desde = 0;
        if (hasta == -1)
            hasta = exigir(grilla).Rows() - 1;
    });
    // Rows outside the grid would each fail and be passed over: they are not walked.
    if (grilla) {
        desde = std::max(desde, 0);
        hasta = std::min(hasta, grilla->Rows() - 1);
    }
    // Each cell is a step of its own, so one that fails does not stop the rows after it.
    for (int r = desde; grilla && r <= hasta; ++r)
        t.paso([&] {
            grilla->setCol(Columna);
            grilla->setRow(r);
            grilla->setCellBackColor(Color);
        });
    t.paso([&] { exigir(grilla).setRow(fila); });
}

bool ClsCmnCptes::TareaRepetida(GrillaFlex &MSFlexGrid1, const QString &Tarea, int FilaIgnorar,
                                int &FilaEncontrada)
{
    return repetido(MSFlexGrid1, Tarea, FilaIgnorar, FilaEncontrada);
}

bool ClsCmnCptes::ArticuloRepetido(GrillaFlex &MSFlexGrid2, const QString &Articulo, int FilaIgnorar,
                                   int &FilaEncontrada)
{
    return repetido(MSFlexGrid2, Articulo, FilaIgnorar, FilaEncontrada);
}

bool ClsCmnCptes::OtrosConceptosRepetidos(GrillaFlex &MSFlexGrid3, const QString &OtroConcepto,
                                          int FilaIgnorar, int &FilaEncontrada)
{
    return repetido(MSFlexGrid3, OtroConcepto, FilaIgnorar, FilaEncontrada);
}

bool ClsCmnCptes::NumeroEsFraccion(const Valor &Numero)
{
    const double valor = ToziJix2::TextoANumero(Numero.textoNoNulo());
    // CInt rounds half to even, so the difference may be negative: 2.5 leaves 0.5, 2.75 leaves
    // -0.25, and 3 leaves 0, which is no fraction.
    const std::int16_t entero = Valor(valor).CInt();
    return valor - entero != 0;
}
