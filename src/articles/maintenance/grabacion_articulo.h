#pragma once
// The save of the article form without its window: an article found by its bar code (or, without
// one, by its description) is updated, any other is created with the next numbered code. The
// classification codes and rows, the article row, the row of the sales price list and a weighable
// article's bar code are written in one transaction; the first failure rolls it all back. What
// follows the commit (the picture, the replay on the group's databases) is the form's.
//
//   ArticuloAlta::ArticuloEnFormulario a;   // the boxes' texts, by FrmArtAlta::Campo
//   a.txtFields[1] = QStringLiteral("YERBA 1KG"); ...
//   const auto r = ArticuloAlta::GrabarArticulo(a);
//   if (r.grabado) ... r.IdArticulo ... a.txtFields[0] ... ; else if (r.falla) ... r.falla->Description

#include "articles/maintenance/codigos_articulo.h"
#include "platform/errorvb.h"

#include <array>
#include <functional>
#include <optional>
#include <QString>

namespace ArticuloAlta {

// The boxes of the form a save reads, and writes back: the codes of the classifications (update), a
// weighable article's bar code, the new article's code (trimmed).
struct ArticuloEnFormulario {
    std::array<QString, 14> txtFields; // by the form's data fields (FrmArtAlta::Campo)
    QString TxtDescRubro, TxtDescTipo, TxtDescUnidad;
    QString lblDescRubro, lblDescTipo, lblDescUnidad;
    bool Exento = false;  // ChkFields(0)
    bool Pesable = false; // ChkFields(1)
    bool ModoRetail = false;
    int LargoCodigoBalanza = 5;
};

struct GrabacionArticulo {
    bool grabado = false;
    bool existente = false;       // the save updated an article found by bar code or description
    QString IdArticulo;           // the code saved, right-aligned in 25
    QString pIdLista;             // the sales list the price row went to (empty: none)
    bool codigoTomado = false;    // the code proposed resolves to another article: nothing written
    std::optional<ErrorVB> falla; // why nothing was written (after the rollback)
    QString campoFalla;           // the data field of a box whose text is no number
};

// The whole save. A box with no number where a number goes (price, cost, VAT rate, margin) fails
// before anything is written, naming its field. A new code taken meanwhile by another station is
// replaced by the next one, up to five times. `aviso` receives the code search's progress.
GrabacionArticulo GrabarArticulo(ArticuloEnFormulario &f,
                                 const std::function<void(const QString &)> &aviso = {});

} // namespace ArticuloAlta
