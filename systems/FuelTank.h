#pragma once

// One fuel tank: a capacity and the fuel it holds, both in litres. The
// quantity stays within 0..capacity through every operation.
class FuelTank {
public:
    FuelTank(double capacity, double quantity);

    // Adds fuel up to the capacity; returns the amount that did not fit
    // (0 when all of it did). A negative amount takes fuel out, never below
    // empty.
    double Fill(double amount);
    // Fill, returning the amount the tank took instead: all of it when it
    // fitted, otherwise the change of the quantity (up to full, or, for a
    // negative amount, down to empty).
    double Load(double amount);
    // Takes fuel out down to empty; returns the shortfall, the part of the
    // amount the tank did not hold (0 when it held all of it).
    double Draw(double amount);
    // Draw, returning the amount the tank gave instead: all of it when it
    // held it, otherwise what it held.
    double Give(double amount);
    // Sets the quantity directly, limited to 0..capacity.
    void SetQuantity(double amount);
    void SetCapacity(double amount);

    double capacity; // litres
    double quantity; // litres, 0..capacity
};
