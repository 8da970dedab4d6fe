#pragma once

#include <QString>
#include <functional>

// A text with "{nome}" marks: each mark becomes valor(nome), and each run of
// text between marks becomes literal(run) (the run as it stands when unset).
QString TrocaMarcas(const QString& texto, const std::function<QString(const QString& nome)>& valor,
                    const std::function<QString(const QString& trecho)>& literal = {});
