#pragma once
// What the source files of AreaLineas share.

#include "db/db_dll.h"
#include "platform/textos.h"
#include "platform/trampa.h"

#include <QString>

namespace AreaLineasInterno {

// The trap of a grid procedure: error 5 goes on with the next step without a word; any other
// error goes to the host's handler, or without one to the data layer's error treatment, under the
// routine's label; its answer decides.
inline ModGlobal::TrampaErrores trampaDeGrilla(const QString &rutina, const ModGlobal::Manejador &manejador)
{
    DB_Dll &db = gDB_Dll();
    ModGlobal::TrampaErrores t(rutina, [&db, manejador](const ErrorVB &e, const std::optional<QString> &r) {
        if (e.Number == 5)
            return 5;
        if (manejador)
            return manejador(e, r);
        return int(db.TratamientoErrores(e, std::nullopt, r));
    });
    t.transaccionAbierta(db.gCnn());
    return t;
}

// Two texts are the same once trimmed, whatever the letter case.
inline constexpr auto igualRecortados = Textos::igualesRecortados;

// A generic article code: one, two or three asterisks.
inline bool esGenerico(const QString &codigo)
{
    const QString c = codigo.trimmed();
    return c == u"*" || c == u"**" || c == u"***";
}

// The colour of a locked cell's text, and of an open one.
inline constexpr ColorVB ColorBloqueada = 16777215;
inline constexpr ColorVB ColorAbierta = 0;

} // namespace AreaLineasInterno
