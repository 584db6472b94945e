#pragma once
// RelojFalso: puts the program on a fake clock for the life of the object and back on the real one
// afterwards.

#include "platform/reloj.h"

class RelojFalso {
public:
    explicit RelojFalso(const QDateTime &inicio = QDateTime(QDate(2024, 3, 15), QTime(10, 30)))
    {
        Reloj::usarFalso(inicio);
    }
    ~RelojFalso() { Reloj::usarReal(); }
    RelojFalso(const RelojFalso &) = delete;
    RelojFalso &operator=(const RelojFalso &) = delete;

    void avanzar(qint64 ms) { Reloj::avanzar(ms); }
    QDateTime ahora() const { return Reloj::ahora(); }
};
