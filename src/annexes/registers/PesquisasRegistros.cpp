#include "PesquisasRegistros.h"

#include "annexes/registers/descricao/DescricaoAnexo21.h"
#include "annexes/registers/descricao/DescricaoAnexo26.h"
#include "shell/Estado.h"
#include "store/Pesquisas.h"

QString RetornaIdConvenio(const QString& numeroProcesso)
{
    const TabelaAnexo& t = Descricao21::Tabela(Descricao21::Nivel::Convenio);
    return BuscaCodigoOuId(numeroProcesso, t.campo(), t.coluna(0), t.nome, 0);
}

QString RetornaIdContaBancaria(const QString& chave)
{
    const QString idBanco = RetornaIdBanco(chave.left(3));
    if (idBanco.isEmpty()) return QString();
    if (chave.size() < 10) return QString();
    return PrimeiroTexto(
        Descricao26::Sql(
            "SELECT {IdConta} FROM {TabelaConta} WHERE {IdBanco} = ? AND {Agencia} = ? "
            "AND {Conta} = ? AND {Periodo} = ? LIMIT 1"),
        {idBanco, chave.mid(3, 6).trimmed(), chave.mid(9, 13).trimmed(),
         Estado().BimReferenciaAtual});
}
