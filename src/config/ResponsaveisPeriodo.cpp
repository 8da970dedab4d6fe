#include "ResponsaveisPeriodo.h"

#include <QStringList>

namespace {

QStringList Colunas(TabelaResponsavel tabela)
{
    if (tabela == TabelaResponsavel::Contabilidade)
        return {QStringLiteral("CPF"),
                QStringLiteral("Nome"),
                QStringLiteral("Profissao"),
                QStringLiteral("RG"),
                QStringLiteral("Email"),
                QStringLiteral("Telefone"),
                QStringLiteral("Celular"),
                QStringLiteral("Data_Nascimento"),
                QStringLiteral("Estado_Civil"),
                QStringLiteral("Logradouro"),
                QStringLiteral("Complemento"),
                QStringLiteral("CEP"),
                QStringLiteral("Bairro"),
                QStringLiteral("Cidade"),
                QStringLiteral("UF")};
    return {QStringLiteral("CPF"),     QStringLiteral("Nome"),       QStringLiteral("Funcao"),
            QStringLiteral("ID"),      QStringLiteral("Email"),      QStringLiteral("Telefone"),
            QStringLiteral("Celular"), QStringLiteral("Logradouro"), QStringLiteral("Complemento"),
            QStringLiteral("CEP"),     QStringLiteral("Bairro"),     QStringLiteral("Cidade"),
            QStringLiteral("UF")};
}

} // namespace

namespace ResponsaveisPeriodo {

QString NomeTabela(TabelaResponsavel tabela)
{
    switch (tabela) {
    case TabelaResponsavel::Informacao:
        return QStringLiteral("tabResponsavelInformacao");
    case TabelaResponsavel::Preenchimento:
        return QStringLiteral("tabResponsavelPreenchimento");
    case TabelaResponsavel::Contabilidade:
        return QStringLiteral("tabResponsavelContabilidade");
    }
    return {};
}

QString TextoErro(TabelaResponsavel tabela)
{
    switch (tabela) {
    case TabelaResponsavel::Informacao:
        return QStringLiteral("Erro ao tentar realizar Importação Responsável por Informação.");
    case TabelaResponsavel::Preenchimento:
        return QStringLiteral(
            "Erro ao tentar realizar Importação do Responsável por Preenchimento.");
    case TabelaResponsavel::Contabilidade:
        return QStringLiteral("Erro ao tentar realizar Importação.");
    }
    return {};
}

bool CopiaResponsavel(const Banco& banco, TabelaResponsavel tabela, const Bimestre& periodo)
{
    const QString nome = Identificador(NomeTabela(tabela));
    try {
        Transacao t(banco);
        // A period that already has its person keeps it.
        if (!banco
                 .escalar(
                     QStringLiteral("SELECT 1 FROM %1 WHERE BimReferencia = ? LIMIT 1").arg(nome),
                     {periodo.chave()})
                 .isNull())
            return false;
        const QVariant anterior = banco.escalar(
            QStringLiteral("SELECT MAX(BimReferencia) FROM %1 WHERE BimReferencia < ?").arg(nome),
            {periodo.chave()});
        if (anterior.isNull()) return false;
        QStringList colunas;
        for (const QString& c : Colunas(tabela))
            colunas << Identificador(c);
        const QString lista = colunas.join(QStringLiteral(", "));
        // Copied in the database itself, so every value keeps its type and a
        // missing one stays missing; with several rows of that period the first wins.
        banco.executa(QStringLiteral("INSERT INTO %1 (BimReferencia, %2) SELECT ?, %2 FROM %1 "
                                     "WHERE BimReferencia = ? ORDER BY rowid LIMIT 1")
                          .arg(nome, lista),
                      {periodo.chave(), anterior});
        t.confirma();
        return true;
    } catch (const Erro& e) {
        throw ErroCopiaResponsavel(TextoErro(tabela), e);
    } catch (const std::exception& e) {
        throw ErroCopiaResponsavel(TextoErro(tabela), Erro(QString::fromLocal8Bit(e.what())));
    }
}

void CopiaResponsaveis(const Banco& banco, const Bimestre& periodo)
{
    CopiaResponsavel(banco, TabelaResponsavel::Informacao, periodo);
    CopiaResponsavel(banco, TabelaResponsavel::Preenchimento, periodo);
    CopiaResponsavel(banco, TabelaResponsavel::Contabilidade, periodo);
}

} // namespace ResponsaveisPeriodo

bool CopiaResponsavelInformacao(const Banco& banco, const Bimestre& periodo)
{
    return ResponsaveisPeriodo::CopiaResponsavel(banco, TabelaResponsavel::Informacao, periodo);
}

bool CopiaResponsavelPreenchimento(const Banco& banco, const Bimestre& periodo)
{
    return ResponsaveisPeriodo::CopiaResponsavel(banco, TabelaResponsavel::Preenchimento, periodo);
}

bool CopiaResponsavelContabilidade(const Banco& banco, const Bimestre& periodo)
{
    return ResponsaveisPeriodo::CopiaResponsavel(banco, TabelaResponsavel::Contabilidade, periodo);
}
