#pragma once

#include <QString>

// A reporting period, read once from its stored key "yyyyBB" (BimReferencia):
// the year and the bimester, and the periods the statements name from it (the
// quadrimester and semester it falls in, the previous bimester, the year's
// first). No caller cuts the key by position.
class Bimestre
{
public:
    Bimestre() = default;
    Bimestre(int ano, int numero) : m_ano(ano), m_numero(numero) {}
    // "201603" -> 2016, 3. A key of another shape gives an invalid period (year
    // and number zero), as the position cuts read it.
    static Bimestre DaChave(const QString& chave);

    int ano() const { return m_ano; }
    int numero() const { return m_numero; } // 1 to 6 (0 for "no bimester yet")
    bool valido() const { return m_ano > 0 && m_numero >= 1 && m_numero <= 6; }

    // No period (Bimestre(), and a key of another shape) reads and binds as the empty
    // key that the stored rows and the run state give it, its year and number texts empty.
    QString chave() const;         // "201603"
    QString textoAno() const;      // "2016"
    QString textoNumero() const;   // "03"
    QString textoAnoCurto() const; // "16", as the submission file names the year

    int ultimoMes() const { return 2 * m_numero; }             // 6 for bimester 03
    int quadrimestre() const { return (ultimoMes() + 3) / 4; } // 1 to 3
    int semestre() const { return m_numero <= 3 ? 1 : 2; }
    // Bimesters 03 and 06, the last of their semester.
    bool fechaSemestre() const { return m_numero == 3 || m_numero == 6; }

    // Bimester n of the same year.
    Bimestre doAno(int numero) const { return {m_ano, numero}; }
    // The bimester before: bimester 06 of the previous year before bimester 01.
    Bimestre anterior() const;

    friend bool operator==(const Bimestre&, const Bimestre&) = default;

private:
    bool nenhum() const { return m_ano == 0 && m_numero == 0; }

    int m_ano = 0;
    int m_numero = 0;
};
