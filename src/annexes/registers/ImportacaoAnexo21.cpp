#include "Importacoes.h"

#include "annexes/registers/descricao/DescricaoAnexo21.h"
#include "platform/Banco.h"
#include "platform/Valores.h"
#include "shell/Estado.h"

#include <QHash>
#include <array>
#include <memory>

using namespace Descricao21;

namespace {

const QStringList Datas = {QStringLiteral("InicioVigencia"), QStringLiteral("TerminoVigencia"),
                           QStringLiteral("DataAssinatura"), QStringLiteral("DataPublicacao")};

CampoLayout Aparado(const char* nome, int inicio, int tamanho)
{
    return {QString::fromLatin1(nome), inicio, tamanho, true};
}
CampoLayout Cortado(const char* nome, int inicio, int tamanho)
{
    return Bruto(QString::fromLatin1(nome), inicio, tamanho);
}

Layout DatasDe(int inicio, bool apara)
{
    Layout l;
    for (const QString& n : Datas) {
        l.append({n, inicio, 10, apara});
        inicio += 10;
    }
    return l;
}

Layout LayoutDe(QChar tipo)
{
    if (tipo == u'1')
        return Layout{Aparado("NumeroProcesso", 8, 10),  Aparado("CNPJRecebedor", 18, 14),
                      Aparado("NomeRecebedor", 32, 50),  Aparado("Objeto", 82, 150),
                      Aparado("FonteRecurso01", 232, 30), Aparado("ValorFonte01", 270, 14),
                      Aparado("FonteRecurso02", 284, 30), Aparado("ValorFonte02", 314, 14),
                      Aparado("FonteRecurso03", 328, 30), Aparado("ValorFonte03", 358, 14)} +
               DatasDe(372, true) + Layout{Cortado("idMovimento", 412, 10)};
    if (tipo == u'2')
        return {Aparado("NumeroProcesso", 8, 10),        Cortado("CodigoContaEspecifica", 19, 50),
                Cortado("DataEntregaRecurso", 70, 10),   Cortado("ValoRepasse", 80, 14),
                Cortado("RecApliFinanceira", 94, 14),    Cortado("ValorExecutado", 108, 14),
                Cortado("DataRecSaldo", 122, 10),        Cortado("DataPrestContas", 132, 10)};
    if (tipo == u'3')
        return Layout{Aparado("NumeroProcesso", 8, 10), Cortado("NumeroTermo", 20, 20),
                      Cortado("Objetivo", 40, 150), Cortado("ValorAditivo", 190, 14)} +
               DatasDe(204, false);
    return {};
}

QString v(const CamposLinha& c, const char* nome)
{
    return c.value(QString::fromLatin1(nome));
}

QVariant valor(const CamposLinha& c, const char* nome)
{
    return CampoDoValor(QVariant::fromValue(ValorRegra(v(c, nome))));
}

QVariant data(const CamposLinha& c, const char* nome)
{
    return DataArquivo(v(c, nome));
}

// A level's two statements, made once from the description: a new row of the
// period (the period, the key, then the columns after it) and a stored row's
// columns after its key rewritten by its id.
struct Comandos
{
    QString insere, atualiza;
};

const Comandos& comandos(Nivel n)
{
    static const auto feitos = [] {
        std::array<Comandos, 3> r;
        for (const Nivel k : {Nivel::Convenio, Nivel::Aditivo, Nivel::Execucao}) {
            const TabelaAnexo& t = Tabela(k);
            QStringList depois;
            for (const QString& c : t.nomes(1))
                depois << Identificador(c);
            if (k != Nivel::Convenio) depois << Identificador(t.chaves.at(1)); // the child's agreement
            const QStringList todas = QStringList{Identificador(t.periodo), Identificador(t.coluna(0))} + depois;
            r[size_t(k)].insere = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                      .arg(Identificador(t.nome), todas.join(QStringLiteral(", ")),
                                           QStringList(todas.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
            r[size_t(k)].atualiza =
                QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                    .arg(Identificador(t.nome), depois.join(QStringLiteral(" = ?, ")), Identificador(t.campo()));
        }
        return r;
    }();
    return feitos[size_t(n)];
}

// What the run knows of the stored rows, so that no line searches a table (a
// file of many lines would search ever longer ones): each level's first row of
// the period by its key, and each process's first transfer of any period. Keys
// as the columns compare them (NOCASE). Read after the replace, kept up to date
// as the lines are written.
struct Lidos
{
    // The rows come in id order: a key seen again keeps its first row.
    static void primeiro(QHash<QString, qint64>& h, const QString& chave, qint64 id)
    {
        if (!h.contains(chave)) h.insert(chave, id);
    }

    std::array<QHash<QString, qint64>, 3> doPeriodo;
    QHash<QString, qint64> convenios;

    void le()
    {
        const Banco& b = Estado().BancoOrgao;
        for (const Nivel n : {Nivel::Convenio, Nivel::Aditivo, Nivel::Execucao}) {
            const TabelaAnexo& t = Tabela(n);
            QHash<QString, qint64>& h = doPeriodo[size_t(n)];
            h.clear();
            for (Consulta q = b.consulta(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ? AND %2 IS NOT NULL "
                                                        "ORDER BY %1")
                                             .arg(Identificador(t.campo()), Identificador(t.coluna(0)),
                                                  Identificador(t.nome), Identificador(t.periodo)),
                                         {Estado().BimReferenciaAtual});
                 !q.eof(); q.proximo())
                primeiro(h, SemCaixa(q.texto(1)), q.inteiro(0));
        }
        const TabelaAnexo& t = Tabela(Nivel::Convenio);
        convenios.clear();
        for (Consulta q = b.consulta(QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 IS NOT NULL ORDER BY %1")
                                         .arg(Identificador(t.campo()), Identificador(t.coluna(0)),
                                              Identificador(t.nome)));
             !q.eof(); q.proximo())
            primeiro(convenios, SemCaixa(q.texto(1)), q.inteiro(0));
    }

    // The transfer of the process, in any period; written earlier in the run too.
    QVariant convenio(const CamposLinha& c) const
    {
        const auto it = convenios.constFind(SemCaixa(v(c, "NumeroProcesso")));
        return it == convenios.constEnd() ? QVariant() : QVariant(*it);
    }

    // The period's row of the key rewritten, or a new one added.
    void grava(Nivel n, const QString& chave, QVariantList valores)
    {
        const Banco& b = Estado().BancoOrgao;
        const QString k = SemCaixa(chave);
        QHash<QString, qint64>& h = doPeriodo[size_t(n)];
        if (const auto it = h.constFind(k); it != h.constEnd()) {
            b.executa(comandos(n).atualiza, valores << *it);
            return;
        }
        b.executa(comandos(n).insere, QVariantList{Estado().BimReferenciaAtual, chave} + valores);
        const qint64 id = b.ultimoId();
        h.insert(k, id);
        if (n == Nivel::Convenio) primeiro(convenios, k, id);
    }
};

void Grava(Lidos& l, const CamposLinha& c, QChar tipo)
{
    if (tipo == u'1') {
        if (v(c, "idMovimento").trimmed().isEmpty())
            throw ImportacaoInterrompida(
                QStringLiteral("Não possível carrega o Anexo 21, pois o campo idMovimento não foi informado."),
                true);
        // A new transfer takes the database's own id: the file's may already stand
        // for a transfer of another period.
        l.grava(Nivel::Convenio, v(c, "NumeroProcesso"),
                {v(c, "CNPJRecebedor"), v(c, "NomeRecebedor"), v(c, "Objeto"), v(c, "FonteRecurso01"),
                 valor(c, "ValorFonte01"), v(c, "FonteRecurso02"), valor(c, "ValorFonte02"), v(c, "FonteRecurso03"),
                 valor(c, "ValorFonte03"), data(c, "InicioVigencia"), data(c, "TerminoVigencia"),
                 data(c, "DataAssinatura"), data(c, "DataPublicacao")});
    } else if (tipo == u'2') {
        l.grava(Nivel::Execucao, v(c, "CodigoContaEspecifica"),
                {data(c, "DataEntregaRecurso"), valor(c, "ValoRepasse"), valor(c, "RecApliFinanceira"),
                 valor(c, "ValorExecutado"), data(c, "DataRecSaldo"), data(c, "DataPrestContas"), l.convenio(c)});
    } else if (tipo == u'3') {
        l.grava(Nivel::Aditivo, v(c, "NumeroTermo"),
                {v(c, "Objetivo"), valor(c, "ValorAditivo"), data(c, "InicioVigencia"), data(c, "TerminoVigencia"),
                 data(c, "DataAssinatura"), data(c, "DataPublicacao"), l.convenio(c)});
    }
}

} // namespace

// Voluntary transfers (record 1), their executions (2) and amendments (3); no
// line is refused by a check, a transfer without its id stops the run.
ImportadorAnexo ImportadorGenerico21()
{
    ImportadorAnexo i = BaseGenerica(21, {TabelaConvenio(), TabelaAditivo(), TabelaExecucao()});
    i.primeiraTipo1 = false;
    i.layout = LayoutDe;
    i.critica = Aceita;
    auto lidos = std::make_shared<Lidos>();
    i.aoIniciar = [lidos] { lidos->le(); };
    i.grava = [lidos](const CamposLinha& c, QChar tipo, ContextoLinha&) { Grava(*lidos, c, tipo); };
    return i;
}
