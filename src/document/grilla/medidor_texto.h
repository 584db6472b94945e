#pragma once
// The width of a text in a form's font, in twips: what the grid layouts measure their columns with
// (the form's TextWidth). A form builds one on its own font (medidorDeFuente, document_ui); tests and
// benchmarks use a fixed width per character, so every width is exact:
//
//   ClsCmnCptes c;
//   c.InicializaGrids(&tareas, &articulos, &otros, &txtEdit, &txtEdit2, &txtEdit3,
//                     medidorFijo(100), QStringLiteral("FC"), &contador);

#include <functional>
#include <QString>

using MedidorTexto = std::function<double(const QString &texto)>;

// Every character `twips` wide.
inline MedidorTexto medidorFijo(double twips)
{
    return [twips](const QString &texto) { return twips * double(texto.size()); };
}
