#include "ComNomes.h"

#include "platform/Banco.h"
#include "platform/Marcas.h"

QString ComNomes(const QString& sql, const QList<QPair<QString, QString>>& nomes)
{
    return TrocaMarcas(sql, [&](const QString& marca) {
        for (const auto& [m, nome] : nomes)
            if (m == marca) return Identificador(nome);
        // A mark no name was given for is a fault of the statement, not of the data.
        return Identificador(QString());
    });
}

QString NomesFixos::operator()(const QString& sql) const
{
    const QMutexLocker trava(&m_trava);
    auto it = m_feitos.constFind(sql);
    if (it == m_feitos.constEnd()) it = m_feitos.insert(sql, ComNomes(sql, m_nomes));
    return *it;
}
