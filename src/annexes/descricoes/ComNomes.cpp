#include "ComNomes.h"

#include "platform/Banco.h"
#include "platform/Marcas.h"

QString ComNomes(const QString& sql, const QList<QPair<QString, QString>>& nomes)
{
    return TrocaMarcas(sql, [&](const QString& marca) {
        for (const auto& [m, nome] : nomes)
            if (m == marca)
                return Identificador(nome);
        // A mark no name was given for is a fault of the statement, not of the data.
        return Identificador(QString());
    });
}
